// Asked for a window system that cannot be had, the program says in one line of its own what
// was asked for and why it cannot be, and exits with 1.
#include "ProgramPath.h"
#include "xdrive/Environment.h"
#include "xdrive/Program.h"
#include "xdrive/TempDir.h"
#include "xdrive/Timeouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace e2e
{
namespace
{

struct Refused
{
    std::string said;
    xdrive::ProgramExit exit;
};

Refused RunWith(const std::vector<std::pair<std::string, std::string>>& settings)
{
    const xdrive::TempDir runtime("platform-runtime");
    auto environment = xdrive::Environment::Inherited();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    {
        environment.Unset(name);
    }
    environment.Set("XDG_RUNTIME_DIR", runtime.MakePrivateSubdir("runtime").string());
    for (const auto& [name, value] : settings)
    {
        environment.Set(name, value);
    }
    xdrive::Program program(ProgramPath(), environment);
    auto exit = program.WaitForExit(xdrive::kExitTimeout);
    return {program.StandardError(), exit};
}

::testing::AssertionResult IsOneLineSaying(const std::string& said,
                                           const std::vector<std::string>& words)
{
    if (std::count(said.begin(), said.end(), '\n') != 1 || said.back() != '\n')
    {
        return ::testing::AssertionFailure() << "not one line:\n" << said;
    }
    for (const auto& word : words)
    {
        if (said.find(word) == std::string::npos)
        {
            return ::testing::AssertionFailure() << "no \"" << word << "\" in: " << said;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(UnknownPlatform, NamesThePlatformAskedForAndThoseThereAre)
{
    const auto refused = RunWith({{"QT_QPA_PLATFORM", "nosuchplatform"}});
    EXPECT_TRUE(refused.exit.ExitedWith(1)) << refused.exit.Describe();
    EXPECT_TRUE(IsOneLineSaying(refused.said, {"nosuchplatform", "xcb", "offscreen"}));
}

TEST(WaylandWithoutCompositor, SaysSoInOneLine)
{
    const auto refused =
        RunWith({{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "no-compositor-here"}});
    EXPECT_TRUE(refused.exit.ExitedWith(1)) << refused.exit.Describe();
    EXPECT_TRUE(IsOneLineSaying(refused.said, {"Wayland", "no-compositor-here"}));
}

} // namespace
} // namespace e2e
