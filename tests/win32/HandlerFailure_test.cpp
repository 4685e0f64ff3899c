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
    RunningProgram program(Setting(L"CLASSDEMO_FAILING_PROGRAM"));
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

// A box owned by a window disables that window and nothing else: a report box
// already open stays usable while the failure is shown over the main window.
// It reads and closes as before, and the main window takes input again once
// the failure's box is closed.
TEST(HandlerFailure, DisablesTheMainWindowAloneAndOpenReportBoxesStayUsable)
{
    RunningProgram program(Setting(L"CLASSDEMO_FAILING_PROGRAM"));
    const HWND main = program.WaitForWindowTitled(nullptr, L"A handler that fails");
    ASSERT_NE(main, nullptr) << "the window did not open";
    const HWND fail = FindWindowExW(main, nullptr, L"Button", L"Fail");
    const HWND report = FindWindowExW(main, nullptr, L"Button", L"Report");
    ASSERT_NE(fail, nullptr);
    ASSERT_NE(report, nullptr);

    PostMessageW(report, BM_CLICK, 0, 0);
    const HWND reportBox = program.WaitForWindowTitled(L"#32770", L"Report");
    ASSERT_NE(reportBox, nullptr) << "the report box did not open";
    PostMessageW(fail, BM_CLICK, 0, 0);
    const HWND failure = program.WaitForWindowTitled(L"#32770", L"classdemo-failing-handler");
    ASSERT_NE(failure, nullptr) << "the failure was not shown";
    EXPECT_EQ(GetWindow(failure, GW_OWNER), main);
    EXPECT_FALSE(IsWindowEnabled(main)) << "the main window takes clicks under the failure";
    EXPECT_TRUE(IsWindowEnabled(reportBox)) << "the failure's box disabled the report box";
    EXPECT_EQ(BoxText(reportBox), L"A report.");

    PostMessageW(reportBox, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(reportBox) == FALSE; }))
        << "the report box did not close under the failure";
    EXPECT_TRUE(IsWindowVisible(failure)) << "closing the report box closed the failure's";
    PostMessageW(failure, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return program.Windows(L"#32770").empty(); }));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main) != FALSE; }));
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0U);
}

} // namespace
} // namespace driver
