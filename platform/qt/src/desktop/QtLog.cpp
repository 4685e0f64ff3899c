#include "QtLog.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qtbackend
{
namespace
{

// Qt's handler is one process-wide function, so its state is too.
struct State
{
    std::string programName;
    QtMessageHandler previous = nullptr;
    bool started = false;
    std::vector<std::pair<QtMsgType, QString>> held;
};

State& Log()
{
    static State state;
    return state;
}

// What a fatal message means to the user, in one line.
QString FatalLine(const QString& message)
{
    // No platform plugin could start: say which was asked for and which there are, which
    // Qt's own advice (to reinstall the program) leaves out.
    static const QString kAvailable = QStringLiteral("Available platform plugins are: ");
    const qsizetype available = message.indexOf(kAvailable);
    if (available >= 0)
    {
        const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
        QString there = message.mid(available + kAvailable.size()).section(u'\n', 0, 0).trimmed();
        if (there.endsWith(u'.'))
        {
            there.chop(1);
        }
        return QStringLiteral("No window system \"%1\" to show the window on; there are: %2.")
            .arg(asked, there);
    }
    return message.section(u'\n', 0, 0);
}

// Ends the program with one line of its own. Whatever was made to clean up on such an exit
// is (see at_quick_exit); nothing else runs, so neither does a leak check that would only
// list the toolkit's allocations.
[[noreturn]] void EndWith(const State& log, const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", log.programName.c_str(), qUtf8Printable(line));
    std::fflush(stderr);
    std::quick_exit(1);
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    State& log = Log();
    if (type == QtFatalMsg)
    {
        EndWith(log, FatalLine(message));
    }
    // Qt says this and exits when the X server goes away under it.
    if (message.startsWith(QStringLiteral("The X11 connection broke")))
    {
        EndWith(log, QStringLiteral("The connection to the display was lost."));
    }
    if (!log.started)
    {
        log.held.emplace_back(type, message);
    }
    else if (log.previous != nullptr)
    {
        log.previous(type, context, message);
    }
}

} // namespace

QtLog::QtLog(std::string programName)
{
    State& log = Log();
    log.programName = std::move(programName);
    log.started = false;
    log.held.clear();
    log.previous = qInstallMessageHandler(Handle);
}

QtLog::~QtLog()
{
    qInstallMessageHandler(Log().previous);
}

void QtLog::PassOnHeldMessages()
{
    State& log = Log();
    log.started = true;
    const auto held = std::exchange(log.held, {});
    if (log.previous != nullptr)
    {
        for (const auto& [type, message] : held)
        {
            log.previous(type, QMessageLogContext(), message);
        }
    }
}

} // namespace qtbackend
