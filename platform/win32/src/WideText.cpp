#include "WideText.h"

#include "Win32Api.h"

#include <limits>

namespace win32backend
{

std::wstring Wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

std::wstring WideFromCp949(std::string_view bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    {
        return std::wstring();
    }
    constexpr UINT kCodePage = 949;
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(kCodePage, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0)
    {
        return std::wstring(bytes.size(), L'\uFFFD');
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(kCodePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

} // namespace win32backend
