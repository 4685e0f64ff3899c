#include "ProgramPath.h"
#include "Timeouts.h"
#include "xdrive/Environment.h"
#include "xdrive/Program.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace e2e
{
namespace
{

TEST(WithoutDisplay, ProgramSaysSoInOneLineOnStderrAndExitsWithOne)
{
    auto environment = xdrive::Environment::inherited();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    {
        environment.unset(name);
    }
    xdrive::Program program(programPath(), environment);

    const auto exit = program.waitForExit(exitTimeout);
    const auto said = program.standardError();
    EXPECT_TRUE(exit.exitedWith(1)) << "it " << exit.describe() << "; its stderr:\n" << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.size() > 1 && said.back() == '\n') << "not one complete line: " << said;
}

} // namespace
} // namespace e2e
