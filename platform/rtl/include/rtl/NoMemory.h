#pragma once

#include "rtl/Exception.h"

#include <new>
#include <utility>

// Runs work and returns what it returns. Running out of memory in it, which
// the standard library reports as std::bad_alloc, comes out as the runtime's
// own failure, ENoMemory, which carries a message to show.
template <class Work>
decltype(auto) RaisingNoMemory(Work&& work)
{
    try
    {
        return std::forward<Work>(work)();
    }
    catch (const std::bad_alloc&)
    {
        throw ENoMemory();
    }
}
