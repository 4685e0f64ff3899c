#pragma once

#include "processes/Environment.h"
#include "processes/Poll.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace processes
{

struct ExitStatus
{
    enum class Kind
    {
        Exited,
        KilledBySignal,
    };
    Kind kind = Kind::Exited;
    int value = 0; // the exit code or the signal number

    bool ExitedWith(int code) const { return kind == Kind::Exited && value == code; }
    std::string Describe() const;
};

struct SpawnOptions
{
    std::vector<std::string> argv; // argv[0] is looked up in PATH when it has no slash
    Environment environment = Environment::Inherited();
    std::filesystem::path stdoutPath; // empty: /dev/null
    std::filesystem::path stderrPath; // empty: /dev/null
    int inheritedFd = -1;             // kept open in the child under the same number
};

// The executable a child started with this name would run, looked up in the environment's
// PATH unless the name has a slash; nothing if there is none.
std::optional<std::string> FindOnPath(const std::string& name, const Environment& environment);

// A child process that cannot outlive its owner: the destructor kills and reaps it, and the
// kernel kills it should this process die first, so that no X server is ever left behind.
class ChildProcess
{
public:
    explicit ChildProcess(const SpawnOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // The exit status once the process has ended; never blocks.
    std::optional<ExitStatus> Poll();
    bool Running() { return !Poll().has_value(); }
    std::optional<ExitStatus> WaitFor(milliseconds timeout);

    // SIGTERM first, so that a server may clean up after itself; SIGKILL once grace runs out.
    ExitStatus Terminate(milliseconds grace);
    ExitStatus Kill();

private:
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
};

} // namespace processes
