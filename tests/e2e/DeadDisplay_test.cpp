// The X server goes away while the program runs: one clear line, exit code 1, no core dump,
// and under the sanitizers no report either.
#include "FreshSessionTest.h"
#include "ProgramPath.h"
#include "expected/Program.h"
#include "xdrive/ChildProcess.h"
#include "xdrive/Connection.h"
#include "xdrive/Failure.h"
#include "xdrive/ProgramWindow.h"
#include "xdrive/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace e2e
{
namespace
{

// A bare X server of this test's own, without the window manager or the connection a desktop
// keeps: a connection still open when its server dies would end this process too.
class ServerToKill
{
public:
    ServerToKill() : dir_("dead-display")
    {
        int fds[2] = {-1, -1};
        if (::pipe2(fds, O_CLOEXEC) != 0)
        {
            throw xdrive::Failure("cannot create a pipe for Xvfb");
        }
        xdrive::SpawnOptions spawn;
        spawn.argv = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                      "-screen",   "0",          "1024x768x24",
                      "-nolisten", "tcp",        "-noreset"};
        spawn.stderrPath = dir_.Path() / "Xvfb.log";
        spawn.inheritedFd = fds[1];
        server_ = std::make_unique<xdrive::ChildProcess>(spawn);
        ::close(fds[1]);
        std::string number;
        char c = 0;
        pollfd waiting{fds[0], POLLIN, 0};
        while (::poll(&waiting, 1, static_cast<int>(xdrive::kStartTimeout.count())) > 0 &&
               ::read(fds[0], &c, 1) == 1 && c != '\n')
        {
            number.push_back(c);
        }
        ::close(fds[0]);
        if (number.empty())
        {
            throw xdrive::Failure("Xvfb reported no display");
        }
        displayName_ = ":" + number;
    }

    const std::string& DisplayName() const { return displayName_; }
    void Kill() { server_->Kill(); }

private:
    xdrive::TempDir dir_;
    std::unique_ptr<xdrive::ChildProcess> server_;
    std::string displayName_;
};

TEST(DeadDisplay, OneLineAndExitCodeOne)
{
    ServerToKill server;
    const xdrive::TempDir home("dead-display-home");
    auto environment = xdrive::Environment::Inherited();
    environment.Set("DISPLAY", server.DisplayName())
        .Set("HOME", home.Path().string())
        .Set("XDG_RUNTIME_DIR", home.MakePrivateSubdir("runtime").string());
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
    {
        environment.Unset(name);
    }
    xdrive::Program program(ProgramPath(), environment);
    {
        const auto connection =
            xdrive::Connection::OpenWhenReady(server.DisplayName(), xdrive::kStartTimeout);
        xdrive::WaitForProgramWindow(*connection, program, expected::kMainTitle,
                                     xdrive::kStartTimeout);
    }
    server.Kill();

    const auto exit = program.WaitForExit(xdrive::kExitTimeout);
    EXPECT_TRUE(exit.ExitedWith(1)) << exit.Describe() << "; its stderr:\n"
                                    << program.StandardError();
    const std::string said = program.StandardError();
    EXPECT_FALSE(said.empty());
    EXPECT_TRUE(AtMostOneLine(said));
}

} // namespace
} // namespace e2e
