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
    void CloseAndCheckNothingIsLeft(xdrive::WindowId window)
    {
        xdrive::RequestClose(Server(), window);
        EXPECT_TRUE(EndedWith(WaitForExit(), 0));
        EXPECT_EQ(TheProgram().StandardError(), "");
        EXPECT_EQ(ProcessesOfThisHome(), std::vector<std::string>{});
        EXPECT_EQ(TemporaryContents(), "");
    }
};

TEST_F(WithoutASessionBus, StartsQuietlyAndLeavesNothingBehind)
{
    CloseAndCheckNothingIsLeft(StartProgram());
    EXPECT_FALSE(std::filesystem::exists(Home() / ".dbus")) << "a bus was launched for it";
}

// A bus launched for the program would want to write its address under the home, and wait for
// that in vain; none may be launched, so nothing waits.
TEST_F(WithoutASessionBus, AHomeItCannotWriteLaunchesNoBus)
{
    const xdrive::TempDir elsewhere("unwritable-home");
    const auto notADirectory = elsewhere.Path() / "home";
    std::ofstream(notADirectory) << "a file, so that nothing can be made under it\n";
    ProgramEnvironment().Set("HOME", notADirectory.string());

    LaunchProgram();
    std::vector<xdrive::WindowId> shown;
    bool busLaunched = false;
    xdrive::PollUntil(xdrive::kStartTimeout, [&] {
        for (const auto& process : ProcessesOfThisHome())
        {
            busLaunched = busLaunched || process.find(" dbus-") != std::string::npos;
        }
        shown = xdrive::FindWindows(Server(), expected::kMainTitle);
        return !shown.empty() || !TheProgram().Running();
    });
    ASSERT_EQ(shown.size(), 1u) << TheProgram().StandardError();
    EXPECT_FALSE(busLaunched);
    CloseAndCheckNothingIsLeft(shown[0]);
}

TEST_F(WithoutASessionBus, ATemporaryFolderThatIsMissingMakesNoFolderAtTheRoot)
{
    const std::filesystem::path atTheRoot =
        std::filesystem::path("/") / ("runtime-" + std::string(getpwuid(getuid())->pw_name));
    if (std::filesystem::exists(atTheRoot))
    {
        GTEST_SKIP() << atTheRoot << " is there already, so a new one would not be seen";
    }
    ProgramEnvironment().Set("TMPDIR", (Temporary() / "missing").string());

    CloseAndCheckNothingIsLeft(StartProgram());
    EXPECT_FALSE(std::filesystem::exists(atTheRoot));
    std::error_code ignored;
    std::filesystem::remove(atTheRoot, ignored); // so that the next run sees it made again
}

} // namespace
} // namespace e2e
