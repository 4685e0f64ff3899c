#include "Cp949Texts.h"
#include "Hex.h"
#include "MessageBoxRecorder.h"
#include "TEx.h"
#include "Test.h"
#include "winapi/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

std::string ExpectedReport(const char* sum, const char* sumString, const char* value)
{
    using namespace cp949;
    return std::string(kSumLabel) + Hex(sum) + kTwoCr + kSumStringPrefix + Hex(sumString) + kTwoCr +
           kValueLabel + Hex(value);
}

// Each way of starting a demonstration, and the one box it must show.
TEST(Demonstrations, EachShowsItsReportInAWarningBoxWithNoOwner)
{
    const struct
    {
        const char* what;
        std::function<void()> run;
        std::string report;
        const char* caption;
    } cases[] = {
        {"ProDelphi with a new object",
         [] {
             TEx obj;
             ProDelphi(&obj);
             EXPECT_EQ(obj.value, 600) << "the object is borrowed and must still be usable";
         },
         ExpectedReport("3", "300", "600"), cp949::kCaptionProDelphi},
        {"ProDelphi with a value already set, which it overwrites",
         [] {
             TEx obj;
             obj.value = -5;
             ProDelphi(&obj);
         },
         ExpectedReport("3", "300", "600"), cp949::kCaptionProDelphi},
        {"ProDelphi2 with its own object", [] { ProDelphi2(); }, ExpectedReport("5", "500", "1000"),
         cp949::kCaptionProDelphi2},
    };
    for (const auto& c : cases)
    {
        const MessageBoxRecorder boxes;
        c.run();

        ASSERT_EQ(boxes.Calls().size(), 1U) << c.what;
        const auto& call = boxes.Calls()[0];
        EXPECT_EQ(Hex(call.text), c.report) << c.what;
        EXPECT_EQ(Hex(call.caption), c.caption) << c.what;
        EXPECT_EQ(call.owner, nullptr) << c.what;
        EXPECT_EQ(call.type, 48U) << c.what;
        EXPECT_EQ(call.type, MB_OK | MB_ICONWARNING) << c.what;
    }
}

TEST(ProDelphi, TheSameObjectShowsTheSameTextTwice)
{
    const MessageBoxRecorder boxes;
    TEx obj;
    ProDelphi(&obj);
    ProDelphi(&obj);

    ASSERT_EQ(boxes.Calls().size(), 2U);
    EXPECT_EQ(boxes.Calls()[1].text, boxes.Calls()[0].text);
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
