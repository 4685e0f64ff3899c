#include "rtl/TObject.h"

#include "rtl/Exception.h"

#include <cstdlib>

TObject::~TObject() = default;

void* TObject::operator new(std::size_t size)
{
    void* storage = std::calloc(1, size == 0 ? 1 : size);
    if (storage == nullptr)
    {
        throw ENoMemory();
    }
    return storage;
}

void TObject::operator delete(void* storage) noexcept
{
    std::free(storage);
}

void Free(TObject* obj) noexcept
{
    delete obj;
}
