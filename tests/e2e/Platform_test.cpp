// Asked for a window system that cannot be had, the program says in one line of its own what
// was asked for and why it cannot be, and exits with 1.
#include "ProgramPath.h"
#include "Timeouts.h"
#include "xdrive/Environment.h"
#include "xdrive/Program.h"
#include "xdrive/TempDir.h"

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

Refused runWith(const std::vector<std::pair<std::string, std::string>>& settings)
{
    const xdrive::TempDir runtime("platform-runtime");
    auto environment = xdrive::Environment::inherited();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    {
        environment.unset(name);
    }
    environment.set("XDG_RUNTIME_DIR", runtime.makePrivateSubdir("runtime").string());
    for (const auto& [name, value] : settings)
    {
        environment.set(name, value);
    }
    xdrive::Program program(programPath(), environment);
    auto exit = program.waitForExit(exitTimeout);
    return {program.standardError(), exit};
}

::testing::AssertionResult isOneLineSaying(const std::string& said,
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
    const auto refused = runWith({{"QT_QPA_PLATFORM", "nosuchplatform"}});
    EXPECT_TRUE(refused.exit.exitedWith(1)) << refused.exit.describe();
    EXPECT_TRUE(isOneLineSaying(refused.said, {"nosuchplatform", "xcb", "offscreen"}));
}

TEST(WaylandWithoutCompositor, SaysSoInOneLine)
{
    const auto refused =
        runWith({{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "no-compositor-here"}});
    EXPECT_TRUE(refused.exit.exitedWith(1)) << refused.exit.describe();
    EXPECT_TRUE(isOneLineSaying(refused.said, {"Wayland", "no-compositor-here"}));
}

} // namespace
} // namespace e2e
