#pragma once

#include "processes/Poll.h"
#include "processes/TempDir.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace bench
{

// A program run under valgrind's callgrind, which counts every instruction it runs: counts do
// not move with the machine's load as times do. Callgrind is asked for each count as the
// program runs (callgrind_control), and writes the instructions since the last it gave.
class Callgrind
{
public:
    Callgrind();

    // The command line that runs a program under callgrind, before the program's own file.
    std::vector<std::string> Runner() const;

    // Under callgrind a program runs many times slower and the screen may stand still while it
    // works: done is when its processor time stands still for `quiet`. Throws
    // std::runtime_error if it does not within the timeout.
    static void WaitIdle(pid_t pid, processes::milliseconds quiet, processes::milliseconds timeout);

    // Starts the count afresh.
    void Zero(pid_t pid);
    // The instructions, in millions, that the program ran since it started, or since the last
    // Zero or Count.
    double Count(pid_t pid);

private:
    void Control(pid_t pid, const std::string& request);

    processes::TempDir dir_;
    int counts_ = 0;
};

} // namespace bench
