#include "Cp949Texts.h"
#include "Hex.h"
#include "ShownBoxes.h"
#include "TEx.h"
#include "Test.h"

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
        const ShownBoxes boxes;
        c.run();

        ASSERT_EQ(boxes.Calls().size(), 1U) << c.what;
        const auto& call = boxes.Calls()[0];
        EXPECT_EQ(call.text, Cp949FromHex(c.report)) << c.what;
        EXPECT_EQ(call.caption, Cp949FromHex(c.caption)) << c.what;
        EXPECT_EQ(call.owner, nullptr) << c.what;
        // MB_OK | MB_ICONWARNING (48), as the layer hands it on.
        EXPECT_EQ(call.icon, forms::backend::BoxIcon::Warning) << c.what;
        EXPECT_EQ(call.buttons, forms::backend::BoxButtons::Ok) << c.what;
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
    EXPECT_EQ(boxes.Calls()[0].text, Cp949FromHex(ExpectedReport("3", "300", "600")));
    EXPECT_EQ(boxes.Calls()[1].text, Cp949FromHex(ExpectedReport("5", "500", "1000")));
}

} // namespace
