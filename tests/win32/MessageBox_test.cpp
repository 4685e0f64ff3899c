#include "Expected.h"
#include "ProgramTest.h"

#include <gtest/gtest.h>

#include <string>

namespace driver
{
namespace
{

class MessageBoxes : public ProgramTest
{
};

// Each press shows the whole report in a box of its own that leaves the main
// window usable; pressing again shows the same text again.
TEST_F(MessageBoxes, EachButtonShowsItsReportInAnOwnerlessBoxEveryTime)
{
    for (std::size_t at = 0; at < expected::kButtons.size(); ++at)
    {
        const expected::Button& button = expected::kButtons[at];
        for (int press = 1; press <= 2; ++press)
        {
            SCOPED_TRACE(std::string(button.name) + ", press " + std::to_string(press));
            Press(buttons_[at]);
            const HWND box = WaitForOneBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(WindowText(box), expected::BoxTitleOf(button));
            EXPECT_EQ(BoxText(box), expected::BoxTextOf(button));
            EXPECT_TRUE(IsWindowEnabled(main_)) << "the box disabled the main window";
            PressOk(box);
            ASSERT_TRUE(WaitForNoBox());
        }
    }
}

// A press while a box is open starts a run of its own in the box's loop; the
// two boxes close in either order, each leaving the other as it was.
TEST_F(MessageBoxes, ASecondBoxOpensOverTheFirstAndEitherClosesFirst)
{
    const expected::Button& firstButton = expected::kButtons[0];
    const expected::Button& secondButton = expected::kButtons[1];
    const std::wstring firstText = expected::BoxTextOf(firstButton);
    const std::wstring secondText = expected::BoxTextOf(secondButton);
    for (const bool firstClosesFirst : {true, false})
    {
        SCOPED_TRACE(firstClosesFirst ? "first box closed first" : "second box closed first");
        Press(buttons_[0]);
        const HWND first = WaitForOneBox();
        ASSERT_NE(first, nullptr);
        Press(buttons_[1]);
        const std::vector<HWND> open = program_->WaitForWindows(L"#32770", 2);
        ASSERT_EQ(open.size(), 2U) << "the second press opened no box";
        const HWND second = BoxCaptioned(open, expected::BoxTitleOf(secondButton));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(BoxCaptioned(open, expected::BoxTitleOf(firstButton)), first);
        EXPECT_EQ(BoxText(second), secondText);
        EXPECT_EQ(GetWindow(second, GW_OWNER), nullptr);

        const HWND closed = firstClosesFirst ? first : second;
        const HWND left = firstClosesFirst ? second : first;
        PressOk(closed);
        const std::vector<HWND> remaining = program_->WaitForWindows(L"#32770", 1);
        ASSERT_EQ(remaining.size(), 1U);
        EXPECT_EQ(remaining.front(), left);
        EXPECT_EQ(BoxText(left), firstClosesFirst ? secondText : firstText);
        PressOk(left);
        ASSERT_TRUE(WaitForNoBox());
    }
    // Both runs ended: the window still answers.
    Press(buttons_[0]);
    const HWND again = WaitForOneBox();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(BoxText(again), firstText);
}

} // namespace
} // namespace driver
