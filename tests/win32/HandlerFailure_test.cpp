#include "Environment.h"
#include "RunningProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace driver
{
namespace
{

// A failure in a click handler is shown in a box over the main window, titled
// with the program's name; the window waits, disabled, until the box is
// closed, and the program runs on: the same press fails and shows again.
TEST(HandlerFailure, IsShownOverTheDisabledMainWindowAndTheProgramRunsOn)
{
    RunningProgram program(EnvironmentValue(L"CLASSDEMO_FAILING_PROGRAM"));
    const HWND main = program.WaitForWindowTitled(nullptr, L"A handler that fails");
    ASSERT_NE(main, nullptr) << "the window did not open";
    const HWND button = FindWindowExW(main, nullptr, L"Button", L"Fail");
    ASSERT_NE(button, nullptr);

    for (int press = 1; press <= 2; ++press)
    {
        SCOPED_TRACE("press " + std::to_string(press));
        PostMessageW(button, BM_CLICK, 0, 0);
        const HWND box = program.WaitForWindowTitled(L"#32770", L"classdemo-failing-handler");
        ASSERT_NE(box, nullptr) << "the failure was not shown";
        EXPECT_EQ(BoxText(box), L"The handler failed on purpose.");
        EXPECT_EQ(GetWindow(box, GW_OWNER), main);
        EXPECT_FALSE(IsWindowEnabled(main)) << "the main window takes clicks under the box";
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitUntil([&] { return program.Windows(L"#32770").empty(); }));
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main) != FALSE; }));
    }
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0U);
}

} // namespace
} // namespace driver
