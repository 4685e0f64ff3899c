#include "rtl/Text.h"

#include "rtl/NoMemory.h"

// Every change that may allocate goes through RaisingNoMemory.

Text::Text(const char* zeroTerminated)
{
    if (zeroTerminated != nullptr)
    {
        RaisingNoMemory([&] { bytes_ = zeroTerminated; });
    }
}

Text::Text(std::string_view bytes)
{
    RaisingNoMemory([&] { bytes_ = bytes; });
}

Text::Text(const Text& other)
{
    RaisingNoMemory([&] { bytes_ = other.bytes_; });
}

Text& Text::operator=(const Text& other)
{
    RaisingNoMemory([&] { bytes_ = other.bytes_; });
    return *this;
}

Text& Text::operator+=(const Text& tail)
{
    RaisingNoMemory([&] { bytes_ += tail.bytes_; });
    return *this;
}

Text operator+(Text head, const Text& tail)
{
    head += tail;
    return head;
}
