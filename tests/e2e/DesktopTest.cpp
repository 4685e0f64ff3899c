#include "DesktopTest.h"

#include "ProgramPath.h"
#include "xdrive/ProgramWindow.h"
#include "xdrive/Windows.h"

#include <string>

namespace e2e
{

void DesktopTest::StartProgram()
{
    mainWindow_ = StartProgramShowing(ProgramPath(), expected::kMainTitle);
}

xdrive::WindowId DesktopTest::StartProgramShowing(const std::filesystem::path& program,
                                                  std::string_view title)
{
    program_ = std::make_unique<xdrive::Program>(program, environment_);
    return xdrive::WaitForProgramWindow(Server(), *program_, title, xdrive::kStartTimeout);
}

xdrive::WindowId DesktopTest::OpenBox(xdrive::Point clickAt, std::string_view title)
{
    xdrive::Click(Server(), mainWindow_, clickAt);
    return xdrive::WaitForProgramWindow(Server(), *program_, title, xdrive::kStepTimeout);
}

void DesktopTest::DismissBox(xdrive::WindowId box, xdrive::Key key)
{
    xdrive::WaitForInputFocus(Server(), box, xdrive::kStepTimeout);
    xdrive::PressKey(Server(), key);
    xdrive::WaitUntilGone(Server(), box, xdrive::kStepTimeout);
}

xdrive::ProgramExit DesktopTest::CloseMainWindow()
{
    xdrive::RequestClose(Server(), mainWindow_);
    return WaitForExit();
}

xdrive::ProgramExit DesktopTest::WaitForExit()
{
    return program_->WaitForExit(xdrive::kExitTimeout);
}

::testing::AssertionResult EndedWith(const xdrive::ProgramExit& exit, int code,
                                     const xdrive::Program& program)
{
    if (exit.ExitedWith(code))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected the program to exit with code " << code
                                         << ", but it " << exit.Describe() << "; its stderr:\n"
                                         << program.StandardError();
}

::testing::AssertionResult DesktopTest::EndedWith(const xdrive::ProgramExit& exit, int code)
{
    return e2e::EndedWith(exit, code, *program_);
}

} // namespace e2e
