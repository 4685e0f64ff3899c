#include "SessionEnvironment.h"

#include "Messages.h"

#include <QStringList>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

namespace qtbackend
{
namespace
{

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
    {
        return std::nullopt;
    }
    return std::string(value);
}

bool IsWritableDirectory(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

// The private runtime folder, known to the exit paths that skip destructors, and to the
// watchdog that ends a program whose signal went unanswered (see QuitOnSignals).
struct PrivateRuntime
{
    std::mutex mutex;
    std::string path;
};

// Never destroyed: the watchdog may remove the folder while the main thread is already running
// the destructors of statics at exit.
PrivateRuntime& Private()
{
    static PrivateRuntime* const runtime = new PrivateRuntime;
    return *runtime;
}

// Made readable by this user alone, as a runtime folder must be, in the first of the
// temporary folders that takes one: TMPDIR may be full or missing, and /tmp read-only, and
// /dev/shm is memory, as the runtime folder of a desktop session is. What each said is
// added to `refusals`.
std::optional<std::string> MakePrivateRuntime(const std::string& programName, QStringList& refusals)
{
    std::vector<std::string> roots;
    if (const auto temporary = Variable("TMPDIR"))
    {
        roots.push_back(*temporary);
    }
    for (const char* root : {"/tmp", "/dev/shm"})
    {
        if (std::find(roots.begin(), roots.end(), root) == roots.end())
        {
            roots.emplace_back(root);
        }
    }
    for (const std::string& root : roots)
    {
        const std::string pattern = root + "/" + programName + "-runtime-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) != nullptr)
        {
            return std::string(buffer.data());
        }
        refusals << QStringLiteral("%1: %2").arg(QString::fromStdString(root),
                                                 QString::fromUtf8(std::strerror(errno)));
    }
    return std::nullopt;
}

} // namespace

void RemovePrivateRuntime() noexcept
{
    PrivateRuntime& runtime = Private();
    const std::lock_guard lock(runtime.mutex);
    if (!runtime.path.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(runtime.path, ignored);
        runtime.path.clear();
    }
}

SessionEnvironment::SessionEnvironment(const std::string& programName)
{
    auto runtime = Variable("XDG_RUNTIME_DIR");
    if (!runtime || !IsWritableDirectory(*runtime))
    {
        QStringList refusals;
        runtime = MakePrivateRuntime(programName, refusals);
        if (runtime)
        {
            {
                const std::lock_guard lock(Private().mutex);
                Private().path = *runtime;
            }
            static const bool registered = [] {
                std::at_quick_exit(RemovePrivateRuntime);
                return true;
            }();
            static_cast<void>(registered);
            savedRuntime_ = Saved{"XDG_RUNTIME_DIR", Variable("XDG_RUNTIME_DIR")};
            ::setenv("XDG_RUNTIME_DIR", runtime->c_str(), 1);
        }
        else
        {
            SayOnStandardError(programName,
                               Translated("No private runtime folder could be made (%1); the "
                                          "program runs without one. Set XDG_RUNTIME_DIR to a "
                                          "folder of your own.")
                                   .arg(refusals.join(QStringLiteral("; "))));
        }
    }
    if (!Variable("DBUS_SESSION_BUS_ADDRESS"))
    {
        // Without a runtime folder there is no bus to find, and the address refuses at once,
        // so that none is launched.
        savedBus_ = Saved{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
        const std::string bus = runtime ? "unix:path=" + *runtime + "/bus" : "unix:path=/dev/null";
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    }
    // Qt looks for a session manager only where this names one.
    if (auto manager = Variable("SESSION_MANAGER"))
    {
        savedSessionManager_ = Saved{"SESSION_MANAGER", std::move(manager)};
        ::unsetenv("SESSION_MANAGER");
    }
}

SessionEnvironment::~SessionEnvironment()
{
    for (const auto& saved : {savedSessionManager_, savedBus_, savedRuntime_})
    {
        if (saved && saved->value)
        {
            ::setenv(saved->name, saved->value->c_str(), 1);
        }
        else if (saved)
        {
            ::unsetenv(saved->name);
        }
    }
    RemovePrivateRuntime();
}

} // namespace qtbackend
