#include "ProgramPath.h"
#include "xdrive/Environment.h"
#include "xdrive/Program.h"
#include "xdrive/Timeouts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace e2e
{
namespace
{

TEST(WithoutDisplay, ProgramSaysSoInOneLineOnStderrAndExitsWithOne)
{
    auto environment = xdrive::Environment::Inherited();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    {
        environment.Unset(name);
    }
    xdrive::Program program(ProgramPath(), environment);

    const auto exit = program.WaitForExit(xdrive::kExitTimeout);
    const auto said = program.StandardError();
    EXPECT_TRUE(exit.ExitedWith(1)) << "it " << exit.Describe() << "; its stderr:\n" << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.size() > 1 && said.back() == '\n') << "not one complete line: " << said;
}

} // namespace
} // namespace e2e
