#include "LiveObjects.h"

#include "rtl/ObjectStorage.h"

#include <atomic>
#include <new>

namespace
{

std::atomic<std::size_t> live{0};

void* TakeCounted(std::size_t size) noexcept
{
    void* storage = ::operator new(size, std::nothrow);
    if (storage != nullptr)
    {
        ++live;
    }
    return storage;
}

void GiveCounted(void* storage) noexcept
{
    --live;
    ::operator delete(storage);
}

// In place before main, so before the first object is made.
const ObjectStorageSource kUncounted = SetObjectStorageSource({TakeCounted, GiveCounted});

} // namespace

std::size_t LiveObjects() noexcept
{
    return live.load();
}
