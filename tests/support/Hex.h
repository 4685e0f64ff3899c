#pragma once

#include <string>
#include <string_view>

// Upper-case hex of each byte, so that a failing comparison shows which byte differs.
std::string Hex(std::string_view bytes);
