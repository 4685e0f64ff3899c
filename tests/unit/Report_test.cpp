#include "Hex.h"
#include "ShownBoxes.h"
#include "TEx.h"
#include "Test.h"
#include "expected/Cp949Texts.h"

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
        const ShownBoxes boxes;
        c.run();

        ASSERT_EQ(boxes.Calls().size(), 1U) << c.what;
        const auto& call = boxes.Calls()[0];
        EXPECT_EQ(call.text, Cp949FromHex(c.report)) << c.what;
        EXPECT_EQ(call.caption, Cp949FromHex(c.caption)) << c.what;
        // The layer shows the warning box with one OK button and no owner,
        // MB_OK | MB_ICONWARNING (48) from a null owner, and refuses any other.
        EXPECT_EQ(call.kind, ShownBoxes::Box::kMessage) << c.what;
    }
}

TEST(ProDelphi, TheSameObjectShowsTheSameTextTwice)
{
    const ShownBoxes boxes;
    TEx obj;
    ProDelphi(&obj);
    ProDelphi(&obj);

    ASSERT_EQ(boxes.Calls().size(), 2U);
    EXPECT_EQ(boxes.Calls()[1].text, boxes.Calls()[0].text);
}

TEST(Demonstrations, ARunStartedWhileABoxIsOpenIsCompleteOnItsOwn)
{
    bool nested = false;
    const ShownBoxes boxes([&nested](const ShownBoxes::Box&) {
        if (!nested)
        {
            nested = true;
            ProDelphi2();
        }
    });
    TEx obj;
    ProDelphi(&obj);

    ASSERT_EQ(boxes.Calls().size(), 2U);
    EXPECT_EQ(boxes.Calls()[0].text, Cp949FromHex(cp949::kButton1BoxText));
    EXPECT_EQ(boxes.Calls()[1].text, Cp949FromHex(cp949::kButton2BoxText));
}

} // namespace
