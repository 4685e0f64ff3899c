// The storage of every TObject, in a file of its own.
#include "rtl/Exception.h"
#include "rtl/ObjectStorage.h"
#include "rtl/TObject.h"

#include <cstring>
#include <new>
#include <utility>

namespace
{

// Through the global allocator, so that whatever replaces it sees these
// objects too.
void* TakeFromHeap(std::size_t size) noexcept
{
    return ::operator new(size, std::nothrow);
}

void GiveToHeap(void* storage) noexcept
{
    ::operator delete(storage);
}

ObjectStorageSource source{TakeFromHeap, GiveToHeap};

} // namespace

ObjectStorageSource SetObjectStorageSource(ObjectStorageSource replacement) noexcept
{
    return std::exchange(source, replacement);
}

void* TObject::operator new(std::size_t size)
{
    void* storage = source.take(size);
    if (storage == nullptr)
    {
        throw ENoMemory();
    }
    std::memset(storage, 0, size);
    return storage;
}

void TObject::operator delete(void* storage) noexcept
{
    if (storage != nullptr)
    {
        source.give(storage);
    }
}
