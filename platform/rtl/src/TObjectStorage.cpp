// The storage of every TObject, in a file of its own: a test build may link
// its own storage in place of this one to count the objects alive.
#include "rtl/Exception.h"
#include "rtl/TObject.h"

#include <cstring>
#include <new>

void* TObject::operator new(std::size_t size)
{
    // Through the global allocator, so that whatever replaces it sees these
    // objects too.
    void* storage = ::operator new(size, std::nothrow);
    if (storage == nullptr)
    {
        throw ENoMemory();
    }
    std::memset(storage, 0, size);
    return storage;
}

void TObject::operator delete(void* storage) noexcept
{
    ::operator delete(storage);
}
