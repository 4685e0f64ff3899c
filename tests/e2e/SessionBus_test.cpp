// Started where no session bus runs and no runtime folder is set, as on a fresh display: the
// program says nothing, makes no files, starts no bus of its own, and leaves nothing behind.
#include "FreshSessionTest.h"
#include "expected/Program.h"
#include "xdrive/Input.h"
#include "xdrive/Windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace e2e
{
namespace
{

class WithoutASessionBus : public FreshSessionTest
{
protected:
    // Closes the main window and checks that the program went as it came.
    void closeAndCheckNothingIsLeft(xdrive::WindowId window)
    {
        xdrive::requestClose(x(), window);
        EXPECT_TRUE(endedWith(waitForExit(), 0));
        EXPECT_EQ(program().standardError(), "");
        EXPECT_EQ(processesOfThisHome(), std::vector<std::string>{});
        EXPECT_EQ(temporaryContents(), "");
    }
};

TEST_F(WithoutASessionBus, StartsQuietlyAndLeavesNothingBehind)
{
    closeAndCheckNothingIsLeft(startProgram());
    EXPECT_FALSE(std::filesystem::exists(home() / ".dbus")) << "a bus was launched for it";
}

// A bus launched for the program would want to write its address under the home, and wait for
// that in vain; none may be launched, so nothing waits.
TEST_F(WithoutASessionBus, AHomeItCannotWriteLaunchesNoBus)
{
    const xdrive::TempDir elsewhere("unwritable-home");
    const auto notADirectory = elsewhere.path() / "home";
    std::ofstream(notADirectory) << "a file, so that nothing can be made under it\n";
    environment().set("HOME", notADirectory.string());

    launchProgram();
    std::vector<xdrive::WindowId> shown;
    bool busLaunched = false;
    xdrive::pollUntil(startTimeout, [&] {
        for (const auto& process : processesOfThisHome())
        {
            busLaunched = busLaunched || process.find(" dbus-") != std::string::npos;
        }
        shown = xdrive::findWindows(x(), expected::mainTitle);
        return !shown.empty() || !program().running();
    });
    ASSERT_EQ(shown.size(), 1u) << program().standardError();
    EXPECT_FALSE(busLaunched);
    closeAndCheckNothingIsLeft(shown[0]);
}

TEST_F(WithoutASessionBus, ATemporaryFolderThatIsMissingMakesNoFolderAtTheRoot)
{
    const std::filesystem::path atTheRoot =
        std::filesystem::path("/") / ("runtime-" + std::string(getpwuid(getuid())->pw_name));
    if (std::filesystem::exists(atTheRoot))
    {
        GTEST_SKIP() << atTheRoot << " is there already, so a new one would not be seen";
    }
    environment().set("TMPDIR", (temporary() / "missing").string());

    closeAndCheckNothingIsLeft(startProgram());
    EXPECT_FALSE(std::filesystem::exists(atTheRoot));
    std::error_code ignored;
    std::filesystem::remove(atTheRoot, ignored); // so that the next run sees it made again
}

} // namespace
} // namespace e2e
