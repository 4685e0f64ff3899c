#include "QuitOnSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace qtbackend
{
namespace
{

// SIGHUP is what a closed terminal or a dropped remote session sends. SIGQUIT keeps its
// default: it asks for a core, and that is what it is for.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> writeEnd{-1};
std::atomic<int> received{0};

extern "C" void WriteToPipe(int signal)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    const int fd = writeEnd.load();
    if (fd >= 0)
    {
        // Full pipe: a signal is waiting to be read already, which is as good.
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

// Registered with atexit after the sanitizers' own end-of-run checks, so it runs before them:
// a program ended by a signal has no leaks to report.
void EndByReceivedSignal()
{
    if (const int signal = received.load(); signal != 0)
    {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace

QuitOnSignals::QuitOnSignals(std::function<void()> quit) : quit_(std::move(quit))
{
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        return; // the signals keep their default, which ends the program less tidily
    }
    readEnd_ = fds[0];
    writeEnd = fds[1];
    static const bool registered = [] { return std::atexit(EndByReceivedSignal) == 0; }();
    static_cast<void>(registered);

    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char byte = 0;
        while (::read(readEnd_, &byte, 1) == 1)
        {
            received = byte;
        }
        quit_();
    });

    struct sigaction action = {};
    action.sa_handler = WriteToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
    {
        ::sigaction(signal, &action, nullptr);
    }
    // Writing to a display that has gone would raise SIGPIPE and end the program without a
    // word; ignored, the write fails instead, and the lost display is told as such.
    std::signal(SIGPIPE, SIG_IGN);
}

QuitOnSignals::~QuitOnSignals()
{
    if (readEnd_ < 0)
    {
        return;
    }
    // A signal from now on ends the program at once: its windows are going anyway.
    for (const int signal : kSignals)
    {
        std::signal(signal, SIG_DFL);
    }
    notifier_.reset();
    ::close(writeEnd.exchange(-1));
    ::close(readEnd_);
}

} // namespace qtbackend
