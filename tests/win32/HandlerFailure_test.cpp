#include "Environment.h"
#include "RunningProgram.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace driver
{
namespace
{

// The program whose "Fail" button's handler fails and whose "Report" button
// shows a report box, with its main window found.
class HandlerFailure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program_.emplace(EnvironmentValue(L"CLASSDEMO_FAILING_PROGRAM"));
        main_ = program_->WaitForWindowTitled(nullptr, L"A handler that fails");
        ASSERT_NE(main_, nullptr) << "the window did not open";
        fail_ = FindWindowExW(main_, nullptr, L"Button", L"Fail");
        report_ = FindWindowExW(main_, nullptr, L"Button", L"Report");
        ASSERT_NE(fail_, nullptr);
        ASSERT_NE(report_, nullptr);
    }

    // Presses Fail; the failure's box, checked to be over the disabled main window.
    HWND ShowFailure() const
    {
        PostMessageW(fail_, BM_CLICK, 0, 0);
        const HWND box = program_->WaitForWindowTitled(L"#32770", L"classdemo-failing-handler");
        if (box == nullptr)
        {
            ADD_FAILURE() << "the failure was not shown";
            return nullptr;
        }
        EXPECT_EQ(BoxText(box), L"The handler failed on purpose.");
        EXPECT_EQ(GetWindow(box, GW_OWNER), main_);
        EXPECT_FALSE(IsWindowEnabled(main_)) << "the main window takes clicks under the failure";
        return box;
    }

    // Closes the failure's box: no box is left, and the main window takes input again.
    void CloseFailure(HWND box) const
    {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitUntil([&] { return program_->Windows(L"#32770").empty(); }));
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    }

    std::optional<RunningProgram> program_;
    HWND main_ = nullptr;
    HWND fail_ = nullptr;
    HWND report_ = nullptr;
};

// A failure in a click handler is shown in a box over the main window, titled
// with the program's name; the window waits, disabled, until the box is
// closed, and the program runs on: the same press fails and shows again.
TEST_F(HandlerFailure, IsShownOverTheDisabledMainWindowAndTheProgramRunsOn)
{
    for (int press = 1; press <= 2; ++press)
    {
        SCOPED_TRACE("press " + std::to_string(press));
        const HWND box = ShowFailure();
        ASSERT_NE(box, nullptr);
        CloseFailure(box);
    }
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(program_->WaitForExit(), 0U);
}

// A box owned by a window disables that window and nothing else: a report box
// already open stays usable while the failure is shown over the main window,
// and reads and closes as it does without it.
TEST_F(HandlerFailure, DisablesTheMainWindowAloneAndOpenReportBoxesStayUsable)
{
    PostMessageW(report_, BM_CLICK, 0, 0);
    const HWND reportBox = program_->WaitForWindowTitled(L"#32770", L"Report");
    ASSERT_NE(reportBox, nullptr) << "the report box did not open";
    const HWND failure = ShowFailure();
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(IsWindowEnabled(reportBox)) << "the failure's box disabled the report box";
    EXPECT_EQ(BoxText(reportBox), L"A report.");

    PostMessageW(reportBox, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(reportBox) == FALSE; }))
        << "the report box did not close under the failure";
    EXPECT_TRUE(IsWindowVisible(failure)) << "closing the report box closed the failure's";
    CloseFailure(failure);
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(program_->WaitForExit(), 0U);
}

} // namespace
} // namespace driver
