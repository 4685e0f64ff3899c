#pragma once

#include "processes/ChildProcess.h"
#include "processes/Environment.h"
#include "processes/Poll.h"
#include "processes/TempDir.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace processes
{

struct ProgramExit
{
    bool timedOut = false; // it was still running when the wait ran out, and was killed
    ExitStatus status;
    milliseconds waited{0};

    bool ExitedWith(int code) const { return !timedOut && status.ExitedWith(code); }
    std::string Describe() const;
};

// One run of a program under test. Its stderr goes to a file, so that a chatty program can never
// block on a full pipe and a failing test can show what it said; its stdout is not kept.
class Program
{
public:
    Program(const std::filesystem::path& executable, const Environment& environment,
            const std::vector<std::string>& arguments = {});

    pid_t Pid() const { return process_.Pid(); } // the benchmarks read its memory
    bool Running() { return process_.Running(); }
    std::optional<ExitStatus> Poll() { return process_.Poll(); }

    // Kills the program if it has not ended within the timeout, and says so.
    ProgramExit WaitForExit(milliseconds timeout);

    std::string StandardError() const;

private:
    TempDir dir_; // outlives the process, which writes into it
    ChildProcess process_;
};

} // namespace processes
