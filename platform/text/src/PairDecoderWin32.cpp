#include "PairDecoder.h"

#include <windows.h>

#include <array>

namespace text
{

PairDecoder::PairDecoder() = default;

PairDecoder::~PairDecoder() = default;

std::optional<char16_t> PairDecoder::Decode(unsigned char lead, unsigned char trail) const
{
    const std::array<char, 2> in{static_cast<char>(lead), static_cast<char>(trail)};
    std::array<wchar_t, 4> out{};
    const int written =
        MultiByteToWideChar(949, MB_ERR_INVALID_CHARS, in.data(), static_cast<int>(in.size()),
                            out.data(), static_cast<int>(out.size()));
    if (written != 1 || out[0] == L'\x1A' || out[0] == L'\xFFFD')
    {
        return std::nullopt;
    }
    return static_cast<char16_t>(out[0]);
}

} // namespace text
