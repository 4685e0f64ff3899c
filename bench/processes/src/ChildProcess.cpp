#include "processes/ChildProcess.h"

#include "processes/Failure.h"
#include "processes/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace processes
{

namespace
{

constexpr const char* kDefaultPath = "/usr/local/bin:/usr/bin:/bin";

std::string SystemError(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

std::string FindExecutable(const std::string& name, const Environment& environment)
{
    if (auto found = FindOnPath(name, environment))
    {
        return *found;
    }
    throw Failure("cannot find " + name + " in PATH " +
                  environment.Get("PATH").value_or(kDefaultPath));
}

int OpenOutput(const std::filesystem::path& path)
{
    const std::string name = path.empty() ? std::string("/dev/null") : path.string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        throw Failure(SystemError("cannot open " + name, errno));
    }
    return fd;
}

ExitStatus Decode(int status)
{
    if (WIFSIGNALED(status))
    {
        return {ExitStatus::Kind::KilledBySignal, WTERMSIG(status)};
    }
    return {ExitStatus::Kind::Exited, WEXITSTATUS(status)};
}

// Everything the child needs, prepared before fork: between fork and exec only
// async-signal-safe calls are allowed, since another thread may have held a lock at the fork.
struct ExecPlan
{
    const char* executable;
    char* const* argv;
    char* const* envp;
    int in;
    int out;
    int err;
    int inherited;
    int report;
    pid_t parent;
};

[[noreturn]] void BecomeChild(const ExecPlan& plan) noexcept
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != plan.parent)
    {
        ::_exit(127); // the parent died before the line above took effect
    }
    if (::dup2(plan.in, 0) >= 0 && ::dup2(plan.out, 1) >= 0 && ::dup2(plan.err, 2) >= 0 &&
        (plan.inherited < 0 || ::fcntl(plan.inherited, F_SETFD, 0) == 0))
    {
        ::execve(plan.executable, plan.argv, plan.envp);
    }
    const int error = errno;
    const ssize_t written = ::write(plan.report, &error, sizeof error);
    static_cast<void>(written);
    ::_exit(127);
}

} // namespace

std::optional<std::string> FindOnPath(const std::string& name, const Environment& environment)
{
    if (name.find('/') != std::string::npos)
    {
        return name;
    }
    const std::string path = environment.Get("PATH").value_or(kDefaultPath);
    std::size_t start = 0;
    while (start <= path.size())
    {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::string dir = end > start ? path.substr(start, end - start) : ".";
        const std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
        {
            return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string ExitStatus::Describe() const
{
    if (kind == Kind::Exited)
    {
        return "exited with code " + std::to_string(value);
    }
    return "was killed by signal " + std::to_string(value) + " (" + ::strsignal(value) + ")";
}

ChildProcess::ChildProcess(const SpawnOptions& options)
{
    if (options.argv.empty())
    {
        throw Failure("no program given to start");
    }
    const std::string& name = options.argv.front();
    const std::string executable = FindExecutable(name, options.environment);

    std::vector<std::string> arguments = options.argv;
    std::vector<std::string> environment = options.environment.Entries();
    std::vector<char*> argv;
    for (auto& argument : arguments)
    {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : environment)
    {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    FileDescriptor in(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0)
    {
        throw Failure(SystemError("cannot open /dev/null", errno));
    }
    FileDescriptor out(OpenOutput(options.stdoutPath));
    FileDescriptor err(OpenOutput(options.stderrPath));
    int reportPipe[2] = {-1, -1};
    if (::pipe2(reportPipe, O_CLOEXEC) != 0)
    {
        throw Failure(SystemError("cannot create a pipe", errno));
    }
    FileDescriptor reportRead(reportPipe[0]);
    FileDescriptor reportWrite(reportPipe[1]);

    const ExecPlan plan{executable.c_str(), argv.data(), envp.data(),         in.Get(),
                        out.Get(),          err.Get(),   options.inheritedFd, reportWrite.Get(),
                        ::getpid()};
    pid_ = ::fork();
    if (pid_ < 0)
    {
        throw Failure(SystemError("cannot fork to start " + name, errno));
    }
    if (pid_ == 0)
    {
        BecomeChild(plan);
    }

    // The pipe closes on a successful exec; an errno arrives through it if exec failed.
    reportWrite.Reset();
    int childError = 0;
    ssize_t got = 0;
    do
    {
        got = ::read(reportRead.Get(), &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    if (got > 0)
    {
        Kill();
        throw Failure(SystemError("cannot run " + executable, childError));
    }
}

ChildProcess::~ChildProcess()
{
    Kill();
}

std::optional<ExitStatus> ChildProcess::Poll()
{
    if (!status_)
    {
        int status = 0;
        pid_t reaped = 0;
        do
        {
            reaped = ::waitpid(pid_, &status, WNOHANG);
        } while (reaped < 0 && errno == EINTR);
        if (reaped == pid_)
        {
            status_ = Decode(status);
        }
        else if (reaped < 0)
        {
            // Nothing left to wait for: someone else reaped it, so its status is unknown.
            status_ = ExitStatus{ExitStatus::Kind::Exited, -1};
        }
    }
    return status_;
}

std::optional<ExitStatus> ChildProcess::WaitFor(milliseconds timeout)
{
    const auto ended = [this] { return Poll().has_value(); };
    PollUntil(timeout, ended, milliseconds(10));
    return status_;
}

ExitStatus ChildProcess::Terminate(milliseconds grace)
{
    if (!Poll())
    {
        ::kill(pid_, SIGTERM);
        if (auto status = WaitFor(grace))
        {
            return *status;
        }
    }
    return Kill();
}

ExitStatus ChildProcess::Kill()
{
    if (!Poll())
    {
        ::kill(pid_, SIGKILL);
        int status = 0;
        pid_t reaped = 0;
        do
        {
            reaped = ::waitpid(pid_, &status, 0);
        } while (reaped < 0 && errno == EINTR);
        status_ = reaped == pid_ ? Decode(status) : ExitStatus{ExitStatus::Kind::Exited, -1};
    }
    return *status_;
}

} // namespace processes
