#include "AllocationFaults.h"

#include <cstdlib>
#include <new>

namespace
{

// Allocations left on this thread before the one that fails; 0 is none armed.
thread_local constinit std::size_t countdown = 0;
thread_local constinit bool happened = false;

void* Allocate(std::size_t size) noexcept
{
    if (countdown != 0 && --countdown == 0)
    {
        happened = true;
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size)
{
    void* storage = Allocate(size);
    if (storage == nullptr)
    {
        throw std::bad_alloc();
    }
    return storage;
}

} // namespace

InjectedAllocationFailure::InjectedAllocationFailure(std::size_t nth) noexcept : nth_(nth)
{
    Arm();
}

void InjectedAllocationFailure::Arm() noexcept
{
    countdown = nth_;
    happened = false;
}

InjectedAllocationFailure::~InjectedAllocationFailure()
{
    Disarm();
}

bool InjectedAllocationFailure::Happened() const noexcept
{
    return happened;
}

void InjectedAllocationFailure::Disarm() noexcept
{
    countdown = 0;
}

// Every form of the global allocator, so that no pair of new and delete is
// split between this one and the library's (or a sanitizer's).
void* operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void operator delete(void* storage) noexcept
{
    std::free(storage);
}

void operator delete[](void* storage) noexcept
{
    std::free(storage);
}

void operator delete(void* storage, std::size_t) noexcept
{
    std::free(storage);
}

void operator delete[](void* storage, std::size_t) noexcept
{
    std::free(storage);
}

void operator delete(void* storage, const std::nothrow_t&) noexcept
{
    std::free(storage);
}

void operator delete[](void* storage, const std::nothrow_t&) noexcept
{
    std::free(storage);
}
