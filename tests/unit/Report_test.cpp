#include "Hex.h"
#include "MessageBoxRecorder.h"
#include "TEx.h"
#include "Test.h"
#include "expected/Cp949Texts.h"
#include "winapi/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Each way of starting a demonstration, and the one box it must show: ProDelphi's is the one
// Button1 opens, ProDelphi2's the one of Button2.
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
         cp949::kButton1BoxText, cp949::kButton1BoxTitle},
        {"ProDelphi with a value already set, which it overwrites",
         [] {
             TEx obj;
             obj.value = -5;
             ProDelphi(&obj);
         },
         cp949::kButton1BoxText, cp949::kButton1BoxTitle},
        {"ProDelphi2 with its own object", [] { ProDelphi2(); }, cp949::kButton2BoxText,
         cp949::kButton2BoxTitle},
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
    EXPECT_EQ(Hex(boxes.Calls()[0].text), cp949::kButton1BoxText);
    EXPECT_EQ(Hex(boxes.Calls()[1].text), cp949::kButton2BoxText);
}

} // namespace
