#include "QtLog.h"

#include "DisplayCheck.h"
#include "Messages.h"
#include "WindowSystemPlugins.h"

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <utility>
#include <vector>

namespace qtbackend
{
namespace
{

// Where Qt tells of each window system plug-in that it tried and could not have.
constexpr const char* kPluginCategory = "qt.qpa.plugin";

struct Message
{
    QtMsgType type;
    std::string category;
    QString text;
};

// Qt's handler is one process-wide function, so its state is too.
struct State
{
    std::string programName;
    QtMessageHandler previous = nullptr;
    bool started = false;
    std::vector<Message> held;
};

State& Log()
{
    static State state;
    return state;
}

void PassOn(const State& log, const Message& message)
{
    if (log.previous != nullptr)
    {
        log.previous(
            message.type,
            QMessageLogContext(nullptr, 0, nullptr,
                               message.category.empty() ? nullptr : message.category.c_str()),
            message.text);
    }
}

// The plug-ins Qt tried, in order, as it named them while it tried.
QStringList PluginsTried(const State& log)
{
    static const QRegularExpression named(QStringLiteral("the Qt platform plugin \"([^\"]+)\""));
    QStringList tried;
    for (const Message& message : log.held)
    {
        const QRegularExpressionMatch match = named.match(message.text);
        if (message.category == kPluginCategory && match.hasMatch() &&
            !tried.contains(match.captured(1)))
        {
            tried << match.captured(1);
        }
    }
    if (tried.isEmpty())
    {
        tried << qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
    }
    // Where a compositor runs, Wayland is what the user wants, whether Qt tried it or not.
    if (!tried.contains(QStringLiteral("wayland")) && WaylandCompositorIsUp())
    {
        tried << QStringLiteral("wayland");
    }
    return tried;
}

// What a fatal message means to the user, in one line.
QString FatalLine(const State& log, const QString& message)
{
    // Qt lists the plug-ins there are, unless it could read none of them.
    static const QString kAvailable = QStringLiteral("Available platform plugins are: ");
    if (!message.contains(QLatin1String("no Qt platform plugin could be initialized")))
    {
        return message.section(u'\n', 0, 0);
    }
    const qsizetype available = message.indexOf(kAvailable);
    QString there = available < 0
                        ? QString()
                        : message.mid(available + kAvailable.size()).section(u'\n', 0, 0).trimmed();
    if (there.endsWith(u'.'))
    {
        there.chop(1);
    }
    return WhyNoWindowSystem(PluginsTried(log), there);
}

// What Qt said while it started that means nothing once it has: the plug-ins it tried before
// the one that started; the runtime folder it would have used, which the program's own made up
// for (see SessionEnvironment); and that it works in UTF-8 where the locale's character set is
// another, which the program's own messages still speak (see Messages).
bool SaysNothingOnceStarted(const Message& message)
{
    return message.category == kPluginCategory ||
           (message.text.startsWith(QLatin1String("QStandardPaths: ")) &&
            (message.text.contains(QLatin1String("XDG_RUNTIME_DIR not set")) ||
             message.text.contains(QLatin1String("error creating runtime directory")))) ||
           (message.text.startsWith(QLatin1String("Detected locale ")) &&
            message.text.contains(QLatin1String("Qt depends on a UTF-8 locale")));
}

// Ends the program with one line of its own. Whatever was made to clean up on such an exit
// is (see at_quick_exit); nothing else runs, so neither does a leak check that would only
// list the toolkit's allocations.
[[noreturn]] void EndWith(const State& log, const QString& line)
{
    SayOnStandardError(log.programName, line);
    std::quick_exit(1);
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    State& log = Log();
    if (type == QtFatalMsg)
    {
        // Qt's own words first, as it would have said them, then the program's.
        if (!log.started)
        {
            for (const Message& held : log.held)
            {
                PassOn(log, held);
            }
        }
        EndWith(log, FatalLine(log, text));
    }
    // Qt says this and exits when the X server goes away under it.
    if (text.startsWith(QStringLiteral("The X11 connection broke")))
    {
        EndWith(log, Translated("The connection to the display was lost."));
    }
    if (!log.started)
    {
        log.held.push_back({type, context.category == nullptr ? "" : context.category, text});
    }
    else if (log.previous != nullptr)
    {
        log.previous(type, context, text);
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
    for (const Message& message : std::exchange(log.held, {}))
    {
        if (!SaysNothingOnceStarted(message))
        {
            PassOn(log, message);
        }
    }
}

} // namespace qtbackend
