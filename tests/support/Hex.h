#pragma once

#include <string>
#include <string_view>

// Upper-case hex of each byte, so that a failing comparison shows which byte differs.
std::string Hex(std::string_view bytes);

// The text that code page 949 bytes, given as Hex gives them, show as.
std::u16string Cp949FromHex(std::string_view hex);
