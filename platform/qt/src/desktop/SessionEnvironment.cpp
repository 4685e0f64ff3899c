#include "SessionEnvironment.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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

// The private runtime folder, known to the exit paths that skip destructors.
std::string& PrivateRuntime()
{
    static std::string path;
    return path;
}

void RemovePrivateRuntime() noexcept
{
    std::string& path = PrivateRuntime();
    if (!path.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        path.clear();
    }
}

std::optional<std::string> MakePrivateRuntime(const std::string& programName)
{
    const auto temporary = Variable("TMPDIR");
    const std::string root =
        temporary && IsWritableDirectory(*temporary) ? *temporary : std::string("/tmp");
    std::string pattern = root + "/" + programName + "-runtime-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // Made readable by this user alone, as a runtime folder must be.
    if (::mkdtemp(buffer.data()) == nullptr)
    {
        return std::nullopt;
    }
    return std::string(buffer.data());
}

} // namespace

SessionEnvironment::SessionEnvironment(const std::string& programName)
{
    auto runtime = Variable("XDG_RUNTIME_DIR");
    if (!runtime || !IsWritableDirectory(*runtime))
    {
        runtime = MakePrivateRuntime(programName);
        if (runtime)
        {
            PrivateRuntime() = *runtime;
            static const bool registered = [] {
                std::at_quick_exit(RemovePrivateRuntime);
                return true;
            }();
            static_cast<void>(registered);
            savedRuntime_ = Saved{"XDG_RUNTIME_DIR", Variable("XDG_RUNTIME_DIR")};
            ::setenv("XDG_RUNTIME_DIR", runtime->c_str(), 1);
        }
    }
    if (!Variable("DBUS_SESSION_BUS_ADDRESS") && runtime)
    {
        savedBus_ = Saved{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + *runtime + "/bus").c_str(), 1);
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
