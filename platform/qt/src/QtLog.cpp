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

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    State& log = Log();
    if (type == QtFatalMsg)
    {
        const QString firstLine = message.section(u'\n', 0, 0);
        std::fprintf(stderr, "%s: %s\n", log.programName.c_str(), qUtf8Printable(firstLine));
        std::_Exit(1);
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

void QtLog::Started()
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
