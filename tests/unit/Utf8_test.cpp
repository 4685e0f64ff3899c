#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

TEST(Utf8, DecodesEachLengthOfSequenceAtItsEdges)
{
    const struct
    {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"", u""},
        {std::string("a\0\x7F", 3), std::u16string(u"a\0\x7F", 3)},
        {"\xC2\x80\xDF\xBF", u"\x0080\x07FF"},
        {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", u"\x0800\xD7FF\xE000\xFFFF"},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\xD800\xDC00\xDBFF\xDFFF"},
        {"\xEC\x97\x90\xEC\x84\x9C", u"에서"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(text::DecodeUtf8(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(text::EncodeUtf8(c.text), c.bytes) << c.bytes;
    }
}

// Half a pair alone, at either end and inside, has no UTF-8 form.
TEST(Utf8, EncodesHalfASurrogatePairAloneAsTheReplacementCharacter)
{
    const struct
    {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"\xD800", "\xEF\xBF\xBD"},
        {u"a\xDC00", "a\xEF\xBF\xBD"},
        {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {u"\xDBFF"
         u"b",
         "\xEF\xBF\xBD"
         "b"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(text::EncodeUtf8(c.text), c.bytes) << testing::PrintToString(c.text);
    }
}

TEST(Utf8, RefusesWhatIsNotTheShortestFormOfAScalarValue)
{
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a trail byte alone", "a\x80"},
        {"a lead byte at the end", "a\xC3"},
        {"a lead byte before a plain byte", "\xC3z"},
        {"a three-byte sequence cut short", "\xE2\x82"},
        {"a four-byte sequence cut short", "\xF0\x9F\x98"},
        {"an overlong two-byte form", "\xC0\x80"},
        {"an overlong two-byte form of DEL", "\xC1\xBF"},
        {"an overlong three-byte form", "\xE0\x9F\xBF"},
        {"an overlong four-byte form", "\xF0\x8F\xBF\xBF"},
        {"an encoded high surrogate", "\xED\xA0\x80"},
        {"an encoded low surrogate", "\xED\xBF\xBF"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"a lead byte no sequence has", "\xF5\x80\x80\x80"},
        {"the bytes that never occur", "\xFE\xFF"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(text::DecodeUtf8(c.bytes), std::nullopt) << c.what;
    }
}

} // namespace
