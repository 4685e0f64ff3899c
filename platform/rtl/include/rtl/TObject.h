#pragma once

#include <cstddef>
#include <memory>

// The root of every class of the program. An object made with new starts from
// zero-filled storage (its own fields still want initialisers: C++ keeps no
// promise about bytes a constructor did not write) and is destroyed through
// the virtual destructor.
class TObject
{
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject();

    // Zero-filled storage; running out of memory raises ENoMemory rather
    // than returning null, so a constructed object is never null.
    static void* operator new(std::size_t size);
    static void operator delete(void* storage) noexcept;
};

// Destroys an object through its virtual destructor; does nothing for null.
// A free function, because a member call through a null pointer is undefined.
void Free(TObject* obj) noexcept;

struct FreeOnRelease
{
    void operator()(TObject* obj) const noexcept { Free(obj); }
};

// Sole ownership of a TObject, released through Free on every way out of a scope.
template <class T>
using Owned = std::unique_ptr<T, FreeOnRelease>;
