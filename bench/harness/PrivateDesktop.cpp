#include "PrivateDesktop.h"

#include "processes/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace bench
{

namespace
{

// The driver bounds each of its own waits (the server, the bus, the window manager); this only
// guards against a driver that hangs outside them.
constexpr processes::milliseconds kDriverStart{90000};
constexpr processes::milliseconds kDriverEnd{15000};

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything the driver writes before it closes its end, or nothing if time runs out first.
std::optional<std::string> ReadUntilClosed(int fd, processes::milliseconds timeout)
{
    std::string text;
    const auto deadline = processes::Clock::now() + timeout;
    while (processes::Clock::now() < deadline)
    {
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, 50);
        if (ready < 0 && errno != EINTR)
        {
            return std::nullopt;
        }
        if (ready <= 0)
        {
            continue;
        }
        char chunk[4096];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        if (got <= 0)
        {
            return text;
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return std::nullopt;
}

} // namespace

PrivateDesktop::PrivateDesktop(const std::string& windowManager, bool sessionBus)
    : dir_("bench-desktop")
{
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC) != 0)
    {
        throw std::runtime_error(std::string("cannot create a pipe for the desktop driver: ") +
                                 std::strerror(errno));
    }
    processes::FileDescriptor environmentRead(fds[0]);
    processes::FileDescriptor environmentWrite(fds[1]);

    const auto log = dir_.Path() / "desktop_driver.log";
    processes::SpawnOptions spawn;
    spawn.argv = {BENCH_PYTHON,
                  "-m",
                  "desktop_driver",
                  "--window-manager",
                  windowManager,
                  "--environment-fd",
                  std::to_string(environmentWrite.Get())};
    if (sessionBus)
    {
        spawn.argv.push_back("--session-bus");
    }
    spawn.environment.Set("PYTHONPATH", BENCH_DESKTOP_DRIVER_PATH);
    spawn.stdoutPath = log;
    spawn.stderrPath = log;
    spawn.inheritedFd = environmentWrite.Get();
    driver_ = std::make_unique<processes::ChildProcess>(spawn);
    environmentWrite.Reset(); // so that the read sees the end should the driver stop

    const auto entries = ReadUntilClosed(environmentRead.Get(), kDriverStart);
    for (std::size_t start = 0; entries && start < entries->size();)
    {
        const std::size_t end = std::min(entries->find('\0', start), entries->size());
        const std::string entry = entries->substr(start, end - start);
        if (const auto equals = entry.find('='); equals != std::string::npos)
        {
            environment_.Set(entry.substr(0, equals), entry.substr(equals + 1));
        }
        start = end + 1;
    }
    // The driver's own search path is not the programs'.
    if (const char* own = std::getenv("PYTHONPATH"))
    {
        environment_.Set("PYTHONPATH", own);
    }
    else
    {
        environment_.Unset("PYTHONPATH");
    }
    const auto display = environment_.Get("DISPLAY");
    if (!display)
    {
        // A driver that closed its end without a desktop is on its way out.
        const auto status = entries ? driver_->WaitFor(kDriverEnd) : driver_->Poll();
        throw std::runtime_error("the desktop driver gave no desktop with " + windowManager +
                                 (status
                                      ? " and " + status->Describe()
                                      : " within " + std::to_string(kDriverStart.count()) + " ms") +
                                 "; it said:\n" + ReadAll(log));
    }
    displayName_ = *display;
}

PrivateDesktop::~PrivateDesktop()
{
    // SIGTERM, on which the driver ends what runs on the desktop, then the desktop itself.
    driver_->Terminate(kDriverEnd);
}

} // namespace bench
