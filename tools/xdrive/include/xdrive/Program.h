#pragma once

#include "xdrive/ChildProcess.h"
#include "xdrive/Environment.h"
#include "xdrive/Poll.h"
#include "xdrive/TempDir.h"

#include <filesystem>
#include <optional>
#include <string>

namespace xdrive
{

struct ProgramExit
{
    bool timedOut = false; // it was still running when the wait ran out, and was killed
    ExitStatus status;
    milliseconds waited{0};

    bool exitedWith(int code) const { return !timedOut && status.exitedWith(code); }
    std::string describe() const;
};

// One run of a program under test. Its stderr goes to a file, so that a chatty program can never
// block on a full pipe and a failing test can show what it said; its stdout is not kept.
class Program
{
public:
    Program(const std::filesystem::path& executable, const Environment& environment);

    bool running() { return process_.running(); }
    std::optional<ExitStatus> exitStatus() { return process_.poll(); }

    // Kills the program if it has not ended within the timeout, and says so.
    ProgramExit waitForExit(milliseconds timeout);

    std::string standardError() const;

private:
    TempDir dir_; // outlives the process, which writes into it
    ChildProcess process_;
};

} // namespace xdrive
