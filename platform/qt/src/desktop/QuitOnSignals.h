#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace qtbackend
{

// SIGTERM, SIGINT and SIGHUP end the program as closing its main window does: every event loop
// returns, every window and the runtime folder go. Then, once the program has cleaned up,
// the signal ends it after all, so that whoever sent it sees the program ended by it (the
// shell's 128 plus its number). The handler only writes the signal to a pipe; the event loop
// reads it there, since nothing else is safe inside a signal handler. SIGPIPE is ignored.
class QuitOnSignals
{
public:
    explicit QuitOnSignals(std::function<void()> quit);
    ~QuitOnSignals();
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

private:
    int readEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> quit_;
};

} // namespace qtbackend
