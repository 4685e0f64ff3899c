#include "text/Cp949.h"

#include "PairDecoder.h"

namespace text
{
namespace
{

constexpr char16_t kReplacement = u'\uFFFD';

bool IsLead(unsigned char byte)
{
    return byte >= 0x81U && byte <= 0xFEU;
}

bool IsTrail(unsigned char byte)
{
    return (byte >= 0x41U && byte <= 0x5AU) || (byte >= 0x61U && byte <= 0x7AU) ||
           (byte >= 0x81U && byte <= 0xFEU);
}

} // namespace

std::u16string DecodeCp949(std::string_view bytes)
{
    // The byte structure is walked here, the same on every platform; the
    // platform's own code page tables only ever see one well-formed pair.
    const PairDecoder pairs;
    std::u16string decoded;
    decoded.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80U)
        {
            decoded += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        const auto trail = static_cast<unsigned char>(i + 1 < bytes.size() ? bytes[i + 1] : '\0');
        if (IsLead(lead) && IsTrail(trail))
        {
            decoded += pairs.Decode(lead, trail).value_or(kReplacement);
            i += 2;
            continue;
        }
        decoded += kReplacement;
        ++i;
    }
    return decoded;
}

} // namespace text
