#include "text/Cp949.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Readable failure output: each code unit in hex.
std::string Units(const std::u16string& text)
{
    std::string out;
    const char* const hex = "0123456789ABCDEF";
    for (const char16_t unit : text)
    {
        for (int shift = 12; shift >= 0; shift -= 4)
        {
            out += hex[(static_cast<unsigned>(unit) >> static_cast<unsigned>(shift)) & 0xFU];
        }
        out += ' ';
    }
    return out;
}

TEST(Cp949, DecodesToUtf16MarkingWhatIsNoCharacter)
{
    const struct
    {
        const char* what;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"plain ASCII", "Sum: 3\r\r", u"Sum: 3\r\r"},
        {"nothing", "", u""},
        {"a syllable only the extended code page has", "\x81\x41", u"갂"},
        {"the extended range's last lead byte", "\xC6\x41", u"\uD78D"},
        {"a lead byte with nothing after it", "A\xB0", u"A\uFFFD"},
        {"a lead byte before a byte that cannot trail it", "\xB0\x20x", u"\uFFFD x"},
        {"a lead byte before a line break keeps the break", "\xB0\r\xBE\xCB", u"\uFFFD\r알"},
        {"a pair with no character assigned", "\xAD\xA1", u"\uFFFD"},
        {"bytes that start nothing", "\x80\xFF", u"\uFFFD\uFFFD"},
        {"a zero byte is a character like any other", std::string("a\0b", 3),
         std::u16string(u"a\0b", 3)},
        {"the program's captions", "\xBE\xCB\xB8\xB2 \xBE\xCB\xC0\xBD", u"알림 알음"},
        {"the program's report label",
         "\xC0\xCC\xB0\xC7\x20value\x20\xB8\xE2\xB9\xF6\x20\xBA\xAF\xBC\xF6\xB0\xAA\x3A\x20",
         u"이건 value 멤버 변수값: "},
        {"the program's sum label",
         "C++\xC5\xAC\xB7\xA1\xBD\xBA\xB7\xCE \xB0\xE8\xBB\xEA\xC7\xD1 \xB0\xE1\xB0\xFA: ",
         u"C++클래스로 계산한 결과: "},
        {"the program's text label",
         "\xC0\xCC\xB0\xC7 C++ String \xB9\xAE\xC0\xDA\xBF\xAD\xC0\xD4\xB4\xCF\xB4\xE7 : ",
         u"이건 C++ String 문자열입니당 : "},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Units(text::DecodeCp949(c.bytes)), Units(c.text)) << c.what;
    }
}

} // namespace
