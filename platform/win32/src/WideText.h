#pragma once

#include <string>
#include <string_view>

namespace win32backend
{

// UTF-16 as the wide API takes it: a copy, since char16_t and wchar_t are
// distinct types even where both are 16 bits.
std::wstring Wide(std::u16string_view text);

} // namespace win32backend
