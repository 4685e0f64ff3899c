#include "DesktopTest.h"
#include "xdrive/Windows.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace e2e
{
namespace
{

class StartupFailure : public DesktopTest
{
};

// The program built with a layout that has a mistake in it: the failure is
// shown once, in a box titled with the program's name, and once the user has
// read it the program ends, reporting failure.
TEST_F(StartupFailure, ABrokenLayoutIsShownAndTheProgramExitsWithOne)
{
    const std::filesystem::path program = CLASSDEMO_BROKEN_PROGRAM;
    const auto box = StartProgramShowing(program, program.filename().string());
    EXPECT_TRUE(xdrive::FindWindows(Server(), expected::kMainTitle).empty())
        << "the main window must not open from a broken layout";

    DismissBox(box, xdrive::Key::Return);
    EXPECT_TRUE(EndedWith(WaitForExit(), 1));
}

} // namespace
} // namespace e2e
