#include "xdrive/VirtualDesktop.h"

#include "FileDescriptor.h"
#include "Native.h"
#include "ReadFile.h"
#include "xdrive/Failure.h"
#include "xdrive/Timeouts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>

namespace xdrive
{

namespace
{

constexpr milliseconds kServerGrace{5000};

std::string LogExcerpt(const std::filesystem::path& log)
{
    // The end of a log says why a server stopped; the start is mostly its banner.
    constexpr std::size_t keep = 2000;
    std::string text = ReadFile(log);
    if (text.size() > keep)
    {
        text = "..." + text.substr(text.size() - keep);
    }
    return text.empty() ? std::string(" (its log is empty)") : "; its log ends:\n" + text;
}

// Xvfb writes the display number it chose, then a newline, once it accepts clients.
std::optional<std::string> ReadDisplayNumber(int fd, milliseconds timeout, ChildProcess& server)
{
    std::string number;
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline)
    {
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, 50);
        if (ready < 0 && errno != EINTR)
        {
            return std::nullopt;
        }
        if (ready <= 0)
        {
            if (!server.Running())
            {
                return std::nullopt;
            }
            continue;
        }
        char c = 0;
        const ssize_t got = ::read(fd, &c, 1);
        if (got <= 0)
        {
            return std::nullopt; // closed: the server went away without a display
        }
        if (c == '\n')
        {
            return number.empty() ? std::nullopt : std::optional(number);
        }
        number.push_back(c);
    }
    return std::nullopt;
}

} // namespace

VirtualDesktop::VirtualDesktop(const DesktopOptions& options) : dir_("xdrive-desktop")
{
    home_ = dir_.MakePrivateSubdir("home");
    runtimeDir_ = dir_.MakePrivateSubdir("runtime");
    try
    {
        StartServer(options);
        if (options.windowManager)
        {
            StartWindowManager();
        }
    }
    catch (...)
    {
        ShutDown();
        throw;
    }
}

VirtualDesktop::~VirtualDesktop()
{
    ShutDown();
}

void VirtualDesktop::ShutDown() noexcept
{
    windowManager_.reset();
    connection_.reset();
    if (server_)
    {
        // A server ended by SIGTERM removes its lock file and socket; SIGKILL would leave them.
        server_->Terminate(kServerGrace);
        server_.reset();
    }
}

void VirtualDesktop::StartServer(const DesktopOptions& options)
{
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC) != 0)
    {
        throw Failure(std::string("cannot create a pipe for Xvfb: ") + std::strerror(errno));
    }
    FileDescriptor displayRead(fds[0]);
    FileDescriptor displayWrite(fds[1]);

    const auto log = dir_.Path() / "Xvfb.log";
    SpawnOptions spawn;
    const std::string screen =
        std::to_string(options.screenWidth) + "x" + std::to_string(options.screenHeight) + "x24";
    spawn.argv = {"Xvfb",    "-displayfd", std::to_string(displayWrite.Get()),
                  "-screen", "0",          screen,
                  "-dpi",    "96",         "-nolisten",
                  "tcp",     "-noreset"};
    spawn.stdoutPath = log;
    spawn.stderrPath = log;
    spawn.inheritedFd = displayWrite.Get();
    server_ = std::make_unique<ChildProcess>(spawn);
    displayWrite.Reset(); // so that the read sees the end should Xvfb die

    const auto number = ReadDisplayNumber(displayRead.Get(), kDesktopStartTimeout, *server_);
    if (!number)
    {
        const auto status = server_->Poll();
        throw Failure("Xvfb did not report a display within " +
                      std::to_string(kDesktopStartTimeout.count()) + " ms" +
                      (status ? " and " + status->Describe() : std::string()) + LogExcerpt(log));
    }
    displayName_ = ":" + *number;
    connection_ = Connection::OpenWhenReady(displayName_, kDesktopStartTimeout);
}

void VirtualDesktop::StartWindowManager()
{
    const auto log = dir_.Path() / "openbox.log";
    SpawnOptions spawn;
    spawn.argv = {"openbox", "--sm-disable"};
    spawn.environment = ProgramEnvironment();
    spawn.stdoutPath = log;
    spawn.stderrPath = log;
    windowManager_ = std::make_unique<ChildProcess>(spawn);

    auto& native = connection_->Xlib();
    const bool announced = PollUntil(kDesktopStartTimeout, [&] {
        return !windowManager_->Running() || WindowManagerRunning(native);
    });
    if (const auto status = windowManager_->Poll())
    {
        throw Failure("openbox " + status->Describe() + " on " + displayName_ + LogExcerpt(log));
    }
    if (!announced || !WindowManagerManagesNewWindows(native, kDesktopStartTimeout))
    {
        throw Failure("openbox did not take over display " + displayName_ + " within " +
                      std::to_string(kDesktopStartTimeout.count()) + " ms" + LogExcerpt(log));
    }
}

Environment VirtualDesktop::ProgramEnvironment() const
{
    Environment environment = Environment::Inherited();
    environment.Set("DISPLAY", displayName_)
        .Set("HOME", home_.string())
        .Set("XDG_CONFIG_HOME", (home_ / ".config").string())
        .Set("XDG_CACHE_HOME", (home_ / ".cache").string())
        .Set("XDG_DATA_HOME", (home_ / ".local/share").string())
        .Set("XDG_RUNTIME_DIR", runtimeDir_.string());
    // Whatever the calling desktop uses must not lead the program elsewhere or rescale it.
    for (const char* name :
         {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XAUTHORITY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
          "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_FONT_DPI"})
    {
        environment.Unset(name);
    }
    return environment;
}

} // namespace xdrive
