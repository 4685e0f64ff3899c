#include "text/Utf8.h"

#include <cstddef>
#include <cstdint>

namespace text
{
namespace
{

// What a lead byte says: how long its sequence is, its bits so far, and the
// range its second byte must be in. The narrowed ranges after E0, ED, F0 and
// F4 are what keep out overlong forms, surrogates and values past U+10FFFF.
struct Lead
{
    std::size_t length = 0;
    std::uint32_t code = 0;
    unsigned char low = 0x80U;
    unsigned char high = 0xBFU;
};

std::optional<Lead> ReadLead(unsigned char lead)
{
    if (lead < 0x80U)
    {
        return Lead{1, lead};
    }
    if (lead >= 0xC2U && lead <= 0xDFU)
    {
        return Lead{2, lead & 0x1FU};
    }
    if (lead >= 0xE0U && lead <= 0xEFU)
    {
        return Lead{3, lead & 0x0FU, static_cast<unsigned char>(lead == 0xE0U ? 0xA0U : 0x80U),
                    static_cast<unsigned char>(lead == 0xEDU ? 0x9FU : 0xBFU)};
    }
    if (lead >= 0xF0U && lead <= 0xF4U)
    {
        return Lead{4, lead & 0x07U, static_cast<unsigned char>(lead == 0xF0U ? 0x90U : 0x80U),
                    static_cast<unsigned char>(lead == 0xF4U ? 0x8FU : 0xBFU)};
    }
    return std::nullopt;
}

void AppendUtf16(std::u16string& out, std::uint32_t code)
{
    if (code < 0x10000U)
    {
        out += static_cast<char16_t>(code);
        return;
    }
    code -= 0x10000U;
    out += static_cast<char16_t>(0xD800U + (code >> 10U));
    out += static_cast<char16_t>(0xDC00U + (code & 0x3FFU));
}

} // namespace

std::optional<std::u16string> DecodeUtf8(std::string_view bytes)
{
    std::u16string decoded;
    decoded.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size())
    {
        std::optional<Lead> lead = ReadLead(static_cast<unsigned char>(bytes[i]));
        if (!lead || lead->length > bytes.size() - i)
        {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < lead->length; ++k)
        {
            const auto byte = static_cast<unsigned char>(bytes[i + k]);
            if (byte < lead->low || byte > lead->high)
            {
                return std::nullopt;
            }
            lead->code = (lead->code << 6U) | (byte & 0x3FU);
            lead->low = 0x80U;
            lead->high = 0xBFU;
        }
        AppendUtf16(decoded, lead->code);
        i += lead->length;
    }
    return decoded;
}

std::string EncodeUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    const auto put = [&bytes](std::uint32_t bits) { bytes.push_back(static_cast<char>(bits)); };
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        std::uint32_t code = text[i];
        if (code >= 0xD800U && code <= 0xDBFFU && i + 1 < text.size() && text[i + 1] >= 0xDC00U &&
            text[i + 1] <= 0xDFFFU)
        {
            code = 0x10000U + ((code - 0xD800U) << 10U) + (text[++i] - 0xDC00U);
        }
        else if (code >= 0xD800U && code <= 0xDFFFU)
        {
            code = 0xFFFDU;
        }
        if (code < 0x80U)
        {
            put(code);
        }
        else if (code < 0x800U)
        {
            put(0xC0U | (code >> 6U));
            put(0x80U | (code & 0x3FU));
        }
        else if (code < 0x10000U)
        {
            put(0xE0U | (code >> 12U));
            put(0x80U | ((code >> 6U) & 0x3FU));
            put(0x80U | (code & 0x3FU));
        }
        else
        {
            put(0xF0U | (code >> 18U));
            put(0x80U | ((code >> 12U) & 0x3FU));
            put(0x80U | ((code >> 6U) & 0x3FU));
            put(0x80U | (code & 0x3FU));
        }
    }
    return bytes;
}

} // namespace text
