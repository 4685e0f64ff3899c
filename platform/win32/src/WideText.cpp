#include "WideText.h"

#include "text/Cp949.h"

namespace win32backend
{

std::wstring Wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

std::wstring WideFromCp949(std::string_view bytes)
{
    return Wide(text::DecodeCp949(bytes));
}

} // namespace win32backend
