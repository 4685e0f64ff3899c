#include "Cp949Texts.h"
#include "Hex.h"
#include "MessageBoxRecorder.h"
#include "TEx.h"
#include "Test.h"
#include "winapi/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

std::string ExpectedReport(const char* sum, const char* sumString, const char* value)
{
    using namespace cp949;
    return std::string(kSumLabel) + Hex(sum) + kTwoCr + kSumStringPrefix + Hex(sumString) + kTwoCr +
           kValueLabel + Hex(value);
}

TEST(ProDelphi, ShowsTheReportOfTheGivenObject)
{
    const MessageBoxRecorder boxes;
    TEx obj;
    ProDelphi(&obj);

    ASSERT_EQ(boxes.Calls().size(), 1U);
    const auto& call = boxes.Calls()[0];
    EXPECT_EQ(Hex(call.text), ExpectedReport("3", "300", "600"));
    EXPECT_EQ(Hex(call.caption), cp949::kCaptionProDelphi);
    EXPECT_EQ(call.owner, nullptr);
    EXPECT_EQ(call.type, 48U);
    EXPECT_EQ(obj.value, 600) << "the object is borrowed and must still be usable";
}

TEST(ProDelphi, ShowsTheSameTextTwiceAndOverwritesAPresetValue)
{
    const MessageBoxRecorder boxes;
    TEx obj;
    obj.value = -5;
    ProDelphi(&obj);
    ProDelphi(&obj);

    ASSERT_EQ(boxes.Calls().size(), 2U);
    EXPECT_EQ(Hex(boxes.Calls()[0].text), ExpectedReport("3", "300", "600"));
    EXPECT_EQ(boxes.Calls()[1].text, boxes.Calls()[0].text);
}

TEST(ProDelphi2, ShowsTheReportOfItsOwnObject)
{
    const MessageBoxRecorder boxes;
    ProDelphi2();

    ASSERT_EQ(boxes.Calls().size(), 1U);
    const auto& call = boxes.Calls()[0];
    EXPECT_EQ(Hex(call.text), ExpectedReport("5", "500", "1000"));
    EXPECT_EQ(Hex(call.caption), cp949::kCaptionProDelphi2);
    EXPECT_EQ(call.owner, nullptr);
    EXPECT_EQ(call.type, MB_OK | MB_ICONWARNING);
}

TEST(Demonstrations, ARunStartedWhileABoxIsOpenIsCompleteOnItsOwn)
{
    bool nested = false;
    const MessageBoxRecorder boxes([&nested](const MessageBoxRecorder::Call&) {
        if (!nested)
        {
            nested = true;
            ProDelphi2();
        }
    });
    TEx obj;
    ProDelphi(&obj);

    ASSERT_EQ(boxes.Calls().size(), 2U);
    EXPECT_EQ(Hex(boxes.Calls()[0].text), ExpectedReport("3", "300", "600"));
    EXPECT_EQ(Hex(boxes.Calls()[1].text), ExpectedReport("5", "500", "1000"));
}

} // namespace
