#pragma once

#include <string>
#include <string_view>

namespace text
{

// Code page 949 bytes (the Korean ANSI code page, Unified Hangul Code) as
// UTF-16. A byte that starts no character, a lead byte without a valid trail
// byte, and a pair with no character assigned each show as U+FFFD, so nothing
// is dropped silently.
std::u16string DecodeCp949(std::string_view bytes);

} // namespace text
