#include "WideText.h"

namespace win32backend
{

std::wstring Wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

} // namespace win32backend
