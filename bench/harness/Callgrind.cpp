#include "Callgrind.h"

#include "processes/Program.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bench
{
namespace
{

constexpr processes::milliseconds kControlTimeout{60000};

// The processor time the process has used so far, in clock ticks, or -1 once it is gone.
long long ProcessorTicks(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // The name in brackets may hold spaces; the fields after it do not.
    const auto named = stat.rfind(')');
    if (named == std::string::npos)
    {
        return -1;
    }
    std::istringstream fields(stat.substr(named + 1));
    std::string skipped;
    for (int field = 3; field <= 13; ++field)
    {
        fields >> skipped;
    }
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    return fields ? user + system : -1;
}

} // namespace

Callgrind::Callgrind() : dir_("bench-callgrind") {}

std::vector<std::string> Callgrind::Runner() const
{
    return {"valgrind", "--tool=callgrind", "--quiet",
            "--callgrind-out-file=" + (dir_.Path() / "counts").string()};
}

void Callgrind::WaitIdle(pid_t pid, processes::milliseconds quiet, processes::milliseconds timeout)
{
    long long last = ProcessorTicks(pid);
    auto since = processes::Clock::now();
    const bool idle = processes::PollUntil(timeout, [&] {
        const long long now = ProcessorTicks(pid);
        if (now < 0)
        {
            throw std::runtime_error("the program ended while it was counted");
        }
        if (now != last)
        {
            last = now;
            since = processes::Clock::now();
        }
        return processes::Clock::now() - since >= quiet;
    });
    if (!idle)
    {
        throw std::runtime_error("the program never stood idle under callgrind");
    }
}

void Callgrind::Zero(pid_t pid)
{
    Control(pid, "--zero");
}

double Callgrind::Count(pid_t pid)
{
    Control(pid, "--dump");
    const auto file = dir_.Path() / ("counts." + std::to_string(++counts_));
    std::ifstream counts(file);
    std::string line;
    while (std::getline(counts, line))
    {
        // The events counted are instructions alone, so the totals line holds one number.
        if (line.starts_with("totals:"))
        {
            return std::stod(line.substr(7)) / 1e6;
        }
    }
    throw std::runtime_error("callgrind wrote no totals to " + file.string());
}

void Callgrind::Control(pid_t pid, const std::string& request)
{
    processes::Program control("callgrind_control", processes::Environment::Inherited(),
                               {request, std::to_string(pid)});
    if (const auto exit = control.WaitForExit(kControlTimeout); !exit.ExitedWith(0))
    {
        throw std::runtime_error("callgrind_control " + request + " " + exit.Describe() + ": " +
                                 control.StandardError());
    }
}

} // namespace bench
