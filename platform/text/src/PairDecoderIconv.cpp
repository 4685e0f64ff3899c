#include "PairDecoder.h"

#include <iconv.h>

#include <array>
#include <cstddef>

namespace text
{
namespace
{

// What iconv_open returns when it has no such conversion.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(static_cast<std::ptrdiff_t>(-1));

} // namespace

PairDecoder::PairDecoder()
{
    const iconv_t converter = iconv_open("UTF-16LE", "CP949");
    converter_ = converter == kNoConverter ? nullptr : converter;
}

PairDecoder::~PairDecoder()
{
    if (converter_ != nullptr)
    {
        iconv_close(converter_);
    }
}

std::optional<char16_t> PairDecoder::Decode(unsigned char lead, unsigned char trail) const
{
    if (converter_ == nullptr)
    {
        return std::nullopt;
    }
    std::array<char, 2> in{static_cast<char>(lead), static_cast<char>(trail)};
    std::array<char, 8> out{};
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    // Back to the initial state: a failed pair must not colour the next one.
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    const std::size_t result = iconv(converter_, &inPointer, &inLeft, &outPointer, &outLeft);
    const std::size_t written = out.size() - outLeft;
    if (result == static_cast<std::size_t>(-1) || inLeft != 0 || written != 2)
    {
        return std::nullopt;
    }
    const auto low = static_cast<unsigned char>(out[0]);
    const auto high = static_cast<unsigned char>(out[1]);
    const auto unit = static_cast<char16_t>(low | (high << 8U));
    // A character the table maps to the substitute control is no character.
    if (unit == u'\u001A' || unit == u'\uFFFD')
    {
        return std::nullopt;
    }
    return unit;
}

} // namespace text
