#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace qtbackend
{

// SIGTERM, SIGINT and SIGHUP end the program as closing its main window does: every event loop
// returns, every window and the runtime folder go. Then, once the program has cleaned up, the
// signal ends it after all, so that whoever sent it sees the program ended by it (the shell's
// 128 plus its number). The handler only does what is safe inside one: it writes the signal to
// a pipe that the event loop reads, and wakes a watchdog thread. Should the program not have
// ended kBoundSeconds after the first signal, its main thread blocked where no loop runs (on a
// session bus that never answers, say), or at once on a second signal, the watchdog removes
// the private runtime folder and ends the program by that first signal itself. SIGPIPE is
// ignored.
class QuitOnSignals
{
public:
    static constexpr int kBoundSeconds = 2;

    // From here on, the signals end the program within the bound.
    QuitOnSignals();
    // Restores the signals' default, which ends the program at once: its windows are going.
    ~QuitOnSignals();
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

    // Once the application exists: the event loop quits with `quit` when a signal comes (or
    // came already). The notifier made for it must go before the application does.
    std::unique_ptr<QSocketNotifier> QuitLoopsWith(std::function<void()> quit) const;

private:
    int readEnd_ = -1;
};

} // namespace qtbackend
