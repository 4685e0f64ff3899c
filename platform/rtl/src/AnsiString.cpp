#include "rtl/AnsiString.h"

AnsiString::AnsiString(const char* zeroTerminated)
    : bytes_(zeroTerminated == nullptr ? "" : zeroTerminated)
{
}

AnsiString::AnsiString(std::string_view bytes) : bytes_(bytes) {}

AnsiString& AnsiString::operator+=(const AnsiString& tail)
{
    bytes_ += tail.bytes_;
    return *this;
}

AnsiString operator+(AnsiString head, const AnsiString& tail)
{
    head += tail;
    return head;
}
