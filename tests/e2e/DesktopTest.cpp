#include "DesktopTest.h"

#include "ProgramPath.h"
#include "xdrive/ProgramWindow.h"
#include "xdrive/Windows.h"

#include <string>

namespace e2e
{

void DesktopTest::startProgram()
{
    mainWindow_ = startProgramShowing(programPath(), expected::mainTitle);
}

xdrive::WindowId DesktopTest::startProgramShowing(const std::filesystem::path& program,
                                                  std::string_view title)
{
    program_ = std::make_unique<xdrive::Program>(program, desktop_.programEnvironment());
    return xdrive::waitForProgramWindow(x(), *program_, title, startTimeout);
}

xdrive::WindowId DesktopTest::openBox(xdrive::Point clickAt, std::string_view title)
{
    xdrive::click(x(), mainWindow_, clickAt);
    return xdrive::waitForProgramWindow(x(), *program_, title, stepTimeout);
}

void DesktopTest::dismissBox(xdrive::WindowId box, xdrive::Key key)
{
    xdrive::waitForInputFocus(x(), box, stepTimeout);
    xdrive::pressKey(x(), key);
    xdrive::waitUntilGone(x(), box, stepTimeout);
}

xdrive::ProgramExit DesktopTest::closeMainWindow()
{
    xdrive::requestClose(x(), mainWindow_);
    return waitForExit();
}

xdrive::ProgramExit DesktopTest::waitForExit()
{
    return program_->waitForExit(exitTimeout);
}

::testing::AssertionResult DesktopTest::endedWith(const xdrive::ProgramExit& exit, int code)
{
    if (exit.exitedWith(code))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected the program to exit with code " << code
                                         << ", but it " << exit.describe() << "; its stderr:\n"
                                         << program_->standardError();
}

} // namespace e2e
