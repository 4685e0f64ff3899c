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
protected:
    HWND Button(int number) const { return number == 1 ? button1_ : button2_; }
};

struct Report
{
    int button;
    std::wstring caption;
    std::wstring text;
};

const Report kReports[] = {
    {1, expected::kBox1Caption, expected::kBox1Text},
    {2, expected::kBox2Caption, expected::kBox2Text},
};

// Each press shows the whole report in a box of its own that leaves the main
// window usable; pressing again shows the same text again.
TEST_F(MessageBoxes, EachButtonShowsItsReportInAnOwnerlessBoxEveryTime)
{
    for (const Report& report : kReports)
    {
        for (int press = 1; press <= 2; ++press)
        {
            SCOPED_TRACE("Button" + std::to_string(report.button) + ", press " +
                         std::to_string(press));
            Press(Button(report.button));
            const HWND box = WaitForOneBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(WindowText(box), report.caption);
            EXPECT_EQ(BoxText(box), report.text);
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
    for (const bool firstClosesFirst : {true, false})
    {
        SCOPED_TRACE(firstClosesFirst ? "first box closed first" : "second box closed first");
        Press(button1_);
        const HWND first = WaitForOneBox();
        ASSERT_NE(first, nullptr);
        Press(button2_);
        const std::vector<HWND> open = program_->WaitForWindows(L"#32770", 2);
        ASSERT_EQ(open.size(), 2U) << "the second press opened no box";
        const HWND second = BoxCaptioned(open, expected::kBox2Caption);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(BoxCaptioned(open, expected::kBox1Caption), first);
        EXPECT_EQ(BoxText(second), expected::kBox2Text);
        EXPECT_EQ(GetWindow(second, GW_OWNER), nullptr);

        const HWND closed = firstClosesFirst ? first : second;
        const HWND left = firstClosesFirst ? second : first;
        PressOk(closed);
        const std::vector<HWND> remaining = program_->WaitForWindows(L"#32770", 1);
        ASSERT_EQ(remaining.size(), 1U);
        EXPECT_EQ(remaining.front(), left);
        EXPECT_EQ(BoxText(left), firstClosesFirst ? expected::kBox2Text : expected::kBox1Text);
        PressOk(left);
        ASSERT_TRUE(WaitForNoBox());
    }
    // Both runs ended: the window still answers.
    Press(button1_);
    const HWND again = WaitForOneBox();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(BoxText(again), expected::kBox1Text);
}

} // namespace
} // namespace driver
