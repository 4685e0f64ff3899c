#pragma once

#include <chrono>
#include <thread>

namespace processes
{

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the driver waits for happens in other processes, so the only way to see it is to look
// again. The bound turns a program that never gets there into a failure instead of a hang.
template <class Condition>
bool PollUntil(milliseconds timeout, Condition&& done, milliseconds interval = milliseconds(20))
{
    const auto deadline = Clock::now() + timeout;
    for (;;)
    {
        if (done())
        {
            return true;
        }
        if (Clock::now() >= deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(interval);
    }
}

} // namespace processes
