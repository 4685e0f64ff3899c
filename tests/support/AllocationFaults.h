#pragma once

#include <cstddef>

// Linked into a test program, this replaces the global allocator with one that
// can be told to fail: the nth allocation made on this thread from now on
// fails as if memory had run out, and every other one succeeds. Other threads
// (a toolkit's helpers) are never failed.
class InjectedAllocationFailure
{
public:
    // nth counts from 1: the very next allocation.
    explicit InjectedAllocationFailure(std::size_t nth) noexcept;
    ~InjectedAllocationFailure();
    InjectedAllocationFailure(const InjectedAllocationFailure&) = delete;
    InjectedAllocationFailure& operator=(const InjectedAllocationFailure&) = delete;

    // Whether the chosen allocation came, and failed.
    bool Happened() const noexcept;
    // No further allocation fails; what has happened stays told.
    void Disarm() noexcept;
    // Counts again from now, as if just made: for work that must set itself up
    // before the allocations it means to fail.
    void Arm() noexcept;

private:
    std::size_t nth_;
};

// Runs work once with its first allocation failing, once with its second, and
// so on, until a run makes fewer allocations than the one chosen to fail.
// Returns how many allocations work makes when none fails.
template <class Work>
std::size_t FailEachAllocationOf(Work work)
{
    for (std::size_t nth = 1;; ++nth)
    {
        InjectedAllocationFailure failure(nth);
        work(failure);
        if (!failure.Happened())
        {
            return nth - 1;
        }
    }
}
