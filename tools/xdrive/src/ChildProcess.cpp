#include "xdrive/ChildProcess.h"

#include "FileDescriptor.h"
#include "xdrive/Failure.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xdrive
{

namespace
{

std::string systemError(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

std::string findExecutable(const std::string& name, const Environment& environment)
{
    if (name.find('/') != std::string::npos)
    {
        return name;
    }
    const std::string path = environment.get("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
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
    throw Failure("cannot find " + name + " in PATH " + path);
}

int openOutput(const std::filesystem::path& path)
{
    const std::string name = path.empty() ? std::string("/dev/null") : path.string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        throw Failure(systemError("cannot open " + name, errno));
    }
    return fd;
}

ExitStatus decode(int status)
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

[[noreturn]] void becomeChild(const ExecPlan& plan) noexcept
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

std::string ExitStatus::describe() const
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
    const std::string executable = findExecutable(name, options.environment);

    std::vector<std::string> arguments = options.argv;
    std::vector<std::string> environment = options.environment.entries();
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
    if (in.get() < 0)
    {
        throw Failure(systemError("cannot open /dev/null", errno));
    }
    FileDescriptor out(openOutput(options.stdoutPath));
    FileDescriptor err(openOutput(options.stderrPath));
    int reportPipe[2] = {-1, -1};
    if (::pipe2(reportPipe, O_CLOEXEC) != 0)
    {
        throw Failure(systemError("cannot create a pipe", errno));
    }
    FileDescriptor reportRead(reportPipe[0]);
    FileDescriptor reportWrite(reportPipe[1]);

    const ExecPlan plan{executable.c_str(), argv.data(), envp.data(),         in.get(),
                        out.get(),          err.get(),   options.inheritedFd, reportWrite.get(),
                        ::getpid()};
    pid_ = ::fork();
    if (pid_ < 0)
    {
        throw Failure(systemError("cannot fork to start " + name, errno));
    }
    if (pid_ == 0)
    {
        becomeChild(plan);
    }

    // The pipe closes on a successful exec; an errno arrives through it if exec failed.
    reportWrite.reset();
    int childError = 0;
    ssize_t got = 0;
    do
    {
        got = ::read(reportRead.get(), &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    if (got > 0)
    {
        kill();
        throw Failure(systemError("cannot run " + executable, childError));
    }
}

ChildProcess::~ChildProcess()
{
    kill();
}

std::optional<ExitStatus> ChildProcess::poll()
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
            status_ = decode(status);
        }
        else if (reaped < 0)
        {
            // Nothing left to wait for: someone else reaped it, so its status is unknown.
            status_ = ExitStatus{ExitStatus::Kind::Exited, -1};
        }
    }
    return status_;
}

std::optional<ExitStatus> ChildProcess::waitFor(milliseconds timeout)
{
    pollUntil(
        timeout, [this] { return poll().has_value(); }, milliseconds(10));
    return status_;
}

ExitStatus ChildProcess::terminate(milliseconds grace)
{
    if (!poll())
    {
        ::kill(pid_, SIGTERM);
        if (auto status = waitFor(grace))
        {
            return *status;
        }
    }
    return kill();
}

ExitStatus ChildProcess::kill()
{
    if (!poll())
    {
        ::kill(pid_, SIGKILL);
        int status = 0;
        pid_t reaped = 0;
        do
        {
            reaped = ::waitpid(pid_, &status, 0);
        } while (reaped < 0 && errno == EINTR);
        status_ = reaped == pid_ ? decode(status) : ExitStatus{ExitStatus::Kind::Exited, -1};
    }
    return *status_;
}

} // namespace xdrive
