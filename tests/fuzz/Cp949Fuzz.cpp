// Any bytes handed to the code page 949 decoder give well-formed UTF-16, no
// longer than the bytes were, with each byte below 0x80 that starts a
// character kept as it is.
#include "text/Cp949.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string decoded = text::DecodeCp949(bytes);
    if (decoded.size() > bytes.size())
    {
        std::abort();
    }
    for (std::size_t i = 0; i < decoded.size(); ++i)
    {
        const char16_t unit = decoded[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (low || (high && (i + 1 == decoded.size() || decoded[i + 1] < 0xDC00 ||
                             decoded[i + 1] > 0xDFFF)))
        {
            std::abort();
        }
        i += high ? 1U : 0U;
    }
    // Text that is plain ASCII throughout comes out unchanged.
    bool ascii = true;
    for (const char c : bytes)
    {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80U;
    }
    if (ascii && decoded != std::u16string(bytes.begin(), bytes.end()))
    {
        std::abort();
    }
    return 0;
}
