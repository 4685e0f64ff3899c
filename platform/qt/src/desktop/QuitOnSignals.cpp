#include "QuitOnSignals.h"

#include "SessionEnvironment.h"

#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>

namespace qtbackend
{
namespace
{

// SIGHUP is what a closed terminal or a dropped remote session sends. SIGQUIT keeps its
// default: it asks for a core, and that is what it is for.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Process-wide, as signal handlers are, and never destroyed: the watchdog may outlive every
// object of the program.
std::atomic<int> writeEnd{-1};
std::atomic<int> received{0};
sem_t woken;

extern "C" void OnSignal(int signal)
{
    const int saved = errno;
    int none = 0;
    received.compare_exchange_strong(none, signal);
    const int fd = writeEnd.load();
    if (fd >= 0)
    {
        const auto byte = static_cast<unsigned char>(signal);
        // Full pipe: a signal is waiting to be read already, which is as good.
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
    sem_post(&woken);
    errno = saved;
}

// Ends the process by the signal received, as its default would have.
[[noreturn]] void EndBySignal(int signal)
{
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

// Waits for the first signal, then for the bound or a second signal, whichever comes first.
extern "C" void* Watch(void*)
{
    while (sem_wait(&woken) != 0)
    {
    }
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += QuitOnSignals::kBoundSeconds;
    while (sem_clockwait(&woken, CLOCK_MONOTONIC, &deadline) != 0 && errno == EINTR)
    {
    }
    RemovePrivateRuntime();
    const int signal = received.load();
    EndBySignal(signal != 0 ? signal : SIGTERM);
}

// The watchdog's thread, started once, with the signals blocked in it and a small stack, so
// that it is had even where the address space is nearly spent.
bool WatchdogStarted()
{
    static const bool started = [] {
        if (sem_init(&woken, 0, 0) != 0)
        {
            return false;
        }
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, 256 * 1024);
        pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
        sigset_t all;
        sigset_t before;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &before);
        pthread_t thread;
        const bool made = pthread_create(&thread, &attributes, Watch, nullptr) == 0;
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        pthread_attr_destroy(&attributes);
        return made;
    }();
    return started;
}

// Registered with atexit after the sanitizers' own end-of-run checks, so it runs before them:
// a program ended by a signal has no leaks to report.
void EndByReceivedSignal()
{
    if (const int signal = received.load(); signal != 0)
    {
        EndBySignal(signal);
    }
}

} // namespace

QuitOnSignals::QuitOnSignals()
{
    int fds[2] = {-1, -1};
    if (!WatchdogStarted() || ::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        return; // the signals keep their default, which ends the program less tidily
    }
    readEnd_ = fds[0];
    writeEnd = fds[1];
    static const bool registered = [] { return std::atexit(EndByReceivedSignal) == 0; }();
    static_cast<void>(registered);

    struct sigaction action = {};
    action.sa_handler = OnSignal;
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

std::unique_ptr<QSocketNotifier> QuitOnSignals::QuitLoopsWith(std::function<void()> quit) const
{
    if (readEnd_ < 0)
    {
        return nullptr;
    }
    auto notifier = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated,
                     [fd = readEnd_, quit = std::move(quit)] {
                         unsigned char byte = 0;
                         while (::read(fd, &byte, 1) == 1)
                         {
                         }
                         quit();
                     });
    return notifier;
}

QuitOnSignals::~QuitOnSignals()
{
    if (readEnd_ < 0)
    {
        return;
    }
    for (const int signal : kSignals)
    {
        std::signal(signal, SIG_DFL);
    }
    ::close(writeEnd.exchange(-1));
    ::close(readEnd_);
}

} // namespace qtbackend
