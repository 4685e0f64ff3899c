#include "rtl/Text.h"

#include "rtl/Exception.h"

#include <new>
#include <utility>

namespace
{

// Every allocation of a text goes through here: running out of memory is the
// layer's own failure, which carries a message, not the library's.
template <class Work>
void OrNoMemory(Work&& work)
{
    try
    {
        std::forward<Work>(work)();
    }
    catch (const std::bad_alloc&)
    {
        throw ENoMemory();
    }
}

} // namespace

Text::Text(const char* zeroTerminated)
{
    if (zeroTerminated != nullptr)
    {
        OrNoMemory([&] { bytes_ = zeroTerminated; });
    }
}

Text::Text(std::string_view bytes)
{
    OrNoMemory([&] { bytes_ = bytes; });
}

Text::Text(const Text& other)
{
    OrNoMemory([&] { bytes_ = other.bytes_; });
}

Text& Text::operator=(const Text& other)
{
    OrNoMemory([&] { bytes_ = other.bytes_; });
    return *this;
}

Text& Text::operator+=(const Text& tail)
{
    OrNoMemory([&] { bytes_ += tail.bytes_; });
    return *this;
}

Text operator+(Text head, const Text& tail)
{
    head += tail;
    return head;
}
