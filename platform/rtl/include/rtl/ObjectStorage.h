#pragma once

#include <cstddef>

// Where the storage of TObjects comes from. The runtime takes it from the
// global allocator and fills it with zeros itself, whatever it held before; a
// test may put a source of its own in place, to count the objects alive or to
// hand out storage that still holds an earlier user's bytes.
struct ObjectStorageSource
{
    // Storage of `size` bytes, or null when there is none to give.
    void* (*take)(std::size_t size) noexcept;
    // Gives back what take gave; never called with null.
    void (*give)(void* storage) noexcept;
};

// Puts `source` in place and returns the one it replaces. Change it only while
// no object lives whose storage another source gave.
ObjectStorageSource SetObjectStorageSource(ObjectStorageSource source) noexcept;
