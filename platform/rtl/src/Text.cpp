#include "rtl/Text.h"

Text::Text(const char* zeroTerminated) : bytes_(zeroTerminated == nullptr ? "" : zeroTerminated) {}

Text::Text(std::string_view bytes) : bytes_(bytes) {}

Text& Text::operator+=(const Text& tail)
{
    bytes_ += tail.bytes_;
    return *this;
}

Text operator+(Text head, const Text& tail)
{
    head += tail;
    return head;
}
