#include "LiveObjects.h"

#include "rtl/Exception.h"
#include "rtl/TObject.h"

#include <atomic>
#include <cstring>
#include <new>

namespace
{

std::atomic<std::size_t> live{0};

} // namespace

std::size_t LiveObjects() noexcept
{
    return live.load();
}

// The same promises as the runtime's own storage, and a count.
void* TObject::operator new(std::size_t size)
{
    void* storage = ::operator new(size, std::nothrow);
    if (storage == nullptr)
    {
        throw ENoMemory();
    }
    std::memset(storage, 0, size);
    ++live;
    return storage;
}

void TObject::operator delete(void* storage) noexcept
{
    if (storage != nullptr)
    {
        --live;
    }
    ::operator delete(storage);
}
