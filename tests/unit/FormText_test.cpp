#include "forms/EFormError.h"
#include "forms/FormText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace forms
{

// Readable failure output for the value alternatives gtest cannot print itself.
void PrintTo(const Identifier& id, std::ostream* os)
{
    *os << "Identifier{" << id.name << "}";
}
void PrintTo(const IdentifierSet& set, std::ostream* os)
{
    *os << "[";
    for (const auto& member : set.members)
        *os << member << ";";
    *os << "]";
}

} // namespace forms

namespace
{

using forms::EFormError;
using forms::Identifier;
using forms::IdentifierSet;
using forms::ObjectText;
using forms::ReadFormText;
using forms::Value;
using namespace std::string_view_literals;

constexpr std::string_view kExample = R"(object Form1: TForm1
  Left = 210
  Top = 111
  Caption = 'Delphi'#50640#49436' C++'#47196
  Color = clBtnFace
  Font.Height = -12
  Font.Style = []
  OldCreateOrder = False
  object Button1: TButton
    Left = 40
    Caption = 'It''s ' +
      'continued'
    OnClick = Button1Click
  end
end
)";

void ExpectProperty(const ObjectText& object, std::size_t index, std::string_view name,
                    const Value& value, int line)
{
    SCOPED_TRACE(object.name + "." + std::string(name));
    ASSERT_LT(index, object.properties.size());
    const auto& property = object.properties[index];
    EXPECT_EQ(property.name, name);
    EXPECT_EQ(property.value, value);
    EXPECT_EQ(property.line, line);
}

TEST(ReadFormText, ReadsTheExampleIntoTheExactTree)
{
    const ObjectText form = ReadFormText(kExample, "Unit1.form");
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.className, "TForm1");
    EXPECT_EQ(form.line, 1);
    ASSERT_EQ(form.properties.size(), 7U);
    ExpectProperty(form, 0, "Left", 210, 2);
    ExpectProperty(form, 1, "Top", 111, 3);
    // 에 서 and 로 as written by their UTF-16 code units.
    ExpectProperty(form, 2, "Caption", std::u16string(u"Delphi\xC5D0\xC11C C++\xB85C"), 4);
    ExpectProperty(form, 3, "Color", Identifier{"clBtnFace"}, 5);
    ExpectProperty(form, 4, "Font.Height", -12, 6);
    ExpectProperty(form, 5, "Font.Style", IdentifierSet{}, 7);
    ExpectProperty(form, 6, "OldCreateOrder", Identifier{"False"}, 8);

    ASSERT_EQ(form.children.size(), 1U);
    const ObjectText& button = form.children[0];
    EXPECT_EQ(button.name, "Button1");
    EXPECT_EQ(button.className, "TButton");
    EXPECT_EQ(button.line, 9);
    EXPECT_TRUE(button.children.empty());
    ASSERT_EQ(button.properties.size(), 3U);
    ExpectProperty(button, 0, "Left", 40, 10);
    ExpectProperty(button, 1, "Caption", std::u16string(u"It's continued"), 11);
    ExpectProperty(button, 2, "OnClick", Identifier{"Button1Click"}, 13);
}

TEST(ReadFormText, KeepsOrderAndLinesWhateverTheSpacingCaseAndLineEnds)
{
    // A byte order mark, CRLF, tabs, blank lines and keywords in any case; properties
    // on either side of a child keep their places.
    const std::string_view text = "\xEF\xBB\xBFOBJECT  f :\tTF\r\n"
                                  "\r\n"
                                  "\tA = 'x'\r\n"
                                  "  Object b: TB\r\n"
                                  "  END\r\n"
                                  "  B=[ p ,q ]\r\n"
                                  "  obJect c: TC end\r\n"
                                  "End   \r\n\r\n";
    const ObjectText f = ReadFormText(text, "spacing");
    EXPECT_EQ(f.name, "f");
    EXPECT_EQ(f.className, "TF");
    ASSERT_EQ(f.properties.size(), 2U);
    ExpectProperty(f, 0, "A", std::u16string(u"x"), 3);
    ExpectProperty(f, 1, "B", IdentifierSet{{"p", "q"}}, 6);
    ASSERT_EQ(f.children.size(), 2U);
    EXPECT_EQ(f.children[0].name, "b");
    EXPECT_EQ(f.children[0].line, 4);
    EXPECT_EQ(f.children[1].name, "c");
    EXPECT_EQ(f.children[1].line, 7);
}

TEST(ReadFormText, ReadsEachKindOfValue)
{
    const struct
    {
        std::string_view written;
        Value value;
    } cases[] = {
        {"0", 0},
        {"-12", -12},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"007", 7},
        {"$FF", 255},
        {"$00ff00", 0xFF00},
        {"$7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
        {"''", std::u16string()},
        {"''''", std::u16string(u"'")},
        {"'It''s'", std::u16string(u"It's")},
        {"#65#66", std::u16string(u"AB")},
        {"#65535", std::u16string(u"\xFFFF")},
        {"'a'#13#10'b'", std::u16string(u"a\r\nb")},
        {"'a'+'b'", std::u16string(u"ab")},
        {"'a' +\r\n\r\n    #66 +\n 'c'", std::u16string(u"aBc")},
        {"'\xEC\x97\x90\xEC\x84\x9C'", std::u16string(u"\xC5D0\xC11C")},
        {"'\xC3\xA9\xE2\x82\xAC'", std::u16string(u"\x00E9\x20AC")},
        {"'\xF0\x9F\x98\x80'#55357#56832", std::u16string(u"\xD83D\xDE00\xD83D\xDE00")},
        {"'\tx\t'", std::u16string(u"\tx\t")},
        // Controls other than NUL reach a window text unharmed, and so does a
        // surrogate pair even when a '+' splits it.
        {"'\x01'#31#127#65534", std::u16string(u"\x01\x1F\x7F\xFFFE")},
        {"#55357 +\n  #56832", std::u16string(u"\xD83D\xDE00")},
        {"clBtnFace", Identifier{"clBtnFace"}},
        {"True", Identifier{"True"}},
        {"_a1", Identifier{"_a1"}},
        {"[]", IdentifierSet{}},
        {"[ ]", IdentifierSet{}},
        {"[fsBold]", IdentifierSet{{"fsBold"}}},
        {"[fsBold, fsItalic,fsUnderline]", IdentifierSet{{"fsBold", "fsItalic", "fsUnderline"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.written);
        const std::string text = "object A: TA\n  P = " + std::string(c.written) + "\n  Q = 1\nend";
        const ObjectText a = ReadFormText(text, "values");
        ASSERT_EQ(a.properties.size(), 2U);
        EXPECT_EQ(a.properties[0].value, c.value);
        EXPECT_EQ(a.properties[1].value, Value(1)) << "the value ran into the next property";
    }
}

TEST(ReadFormText, ReportsEachMistakeWithItsLine)
{
    const struct
    {
        std::string_view text;
        int line;
        std::string_view problem;
    } cases[] = {
        // structure
        {"", 1, "expected 'object'"},
        {"\n\n", 2, "expected 'object'"},
        {"Left = 1", 1, "expected 'object'"},
        {"object A: TA\n  Left 1\nend", 2, "expected '=' after property Left"},
        {"object A: TA\n  Left\n  = 1\nend", 2, "expected '=' after property Left"},
        {"object A: TA\n  Left = 1\n", 2, "missing 'end' of object A"},
        {"object A: TA\n  object B: TB\n  end", 3, "missing 'end' of object A"},
        {"object A: TA\n  object B: TB\n    Top = 1", 3, "missing 'end' of object B"},
        {"object A\n  Left = 1\nend", 1, "expected ': ClassName' after object A"},
        {"object A:\n  TA\nend", 1, "expected ': ClassName' after object A"},
        {"object A TA\nend", 1, "expected ': ClassName'"},
        {"object : TA\nend", 1, "expected an object name"},
        {"object A.B: TA\nend", 1, "expected an object name"},
        {"object A: TA\n  Left = 1\n  Top = 2\n  Left = 3\nend", 4, "duplicate property Left"},
        {"object A: TA\nend\nend", 3, "after the final 'end'"},
        {"object A: TA\r\nend\r\n\r\n  'x", 4, "after the final 'end'"},
        {"object A: TA\n  42 = 1\nend", 2, "expected a property, 'object' or 'end'"},
        {"object A: TA\n  @Left = 1\nend", 2, "'@'"},
        {"object A: TA\n  \xEC\x97\x90 = 1\nend", 2, "byte 0xEC"},
        {"object A: TA\n  Font. = 1\nend", 2, "expected a name after '.'"},
        {"object A: TA\r\n  Left = 1\r\n  Top 2\r\nend\r\n", 3, "expected '='"},
        // values
        {"object A: TA\n  Left =\nend", 3, "expected a value for property Left"},
        {"object A: TA\n  Left = \n", 2, "expected a value for property Left"},
        {"object A: TA\n  Left = 99999999999\nend", 2, "integer 99999999999 is out of range"},
        {"object A: TA\n  Left = 2147483648\nend", 2, "out of range"},
        {"object A: TA\n  Left = -2147483649\nend", 2, "out of range"},
        {"object A: TA\n  Left = $80000000\nend", 2, "out of range"},
        {"object A: TA\n  Left = 12px\nend", 2, "malformed number 12px"},
        {"object A: TA\n  Left = - 1\nend", 2, "expected digits after '-'"},
        {"object A: TA\n  Left = $\nend", 2, "expected hex digits after '$'"},
        {"object A: TA\n  Caption = 'abc\nend", 2, "unterminated string"},
        {"object A: TA\n  Caption = 'abc", 2, "unterminated string"},
        {"object A: TA\n  Caption = 'It''s\nend", 2, "unterminated string"},
        {"object A: TA\n  Caption = 'a' +\nend", 2, "expected a string after '+'"},
        {"object A: TA\n  Caption = 'a' 'b'\nend", 2, "expected a property"},
        {"object A: TA\n  Caption = #65536\nend", 2, "character code #65536 is out of range"},
        {"object A: TA\n  Caption = #\nend", 2, "expected decimal digits after '#'"},
        {"object A: TA\n  Caption = #65x\nend", 2, "malformed character code"},
        {"object A: TA\n  Caption = '\xC3'\nend", 2, "invalid UTF-8"},
        {"object A: TA\n  Caption = '\xC3", 2, "invalid UTF-8"},
        {"object A: TA\n  Caption = '\xC0\x80'\nend", 2, "invalid UTF-8"},
        {"object A: TA\n  Caption = '\xE0\x80\x80'\nend", 2, "invalid UTF-8"},
        {"object A: TA\n  Caption = '\xED\xA0\x80'\nend", 2, "invalid UTF-8"},
        {"object A: TA\n  Caption = '\xF4\x90\x80\x80'\nend", 2, "invalid UTF-8"},
        {"object A: TA\n  Caption = '\x80'\nend", 2, "invalid UTF-8"},
        // what no window text can carry, blamed on the line of its piece
        {"object A: TA\n  Caption = 'Del'#0'phi'\nend", 2, "NUL character #0 in string"},
        {"object A: TA\n  Caption = 'Del\0phi'\nend"sv, 2, "NUL character #0 in string"},
        {"object A: TA\n  Caption = #0\nend", 2, "NUL character #0"},
        {"object A: TA\n  Caption = 'a' +\n    'b'#0 +\n    'c'\nend", 3, "NUL character #0"},
        {"object A: TA\n  Caption = #55357\nend", 2, "lone surrogate #55357 in string"},
        {"object A: TA\n  Caption = 'a'#56832\nend", 2, "lone surrogate #56832"},
        {"object A: TA\n  Caption = #56832#55357\nend", 2, "lone surrogate #56832"},
        {"object A: TA\n  Caption = #55357'x'\nend", 2, "lone surrogate #55357"},
        {"object A: TA\n  Caption = 'a'#55357 +\n    'b'\nend", 2, "lone surrogate #55357"},
        {"object A: TA\n  Caption = 'a' +\n    #56832\nend", 3, "lone surrogate #56832"},
        {"object A: TA\n  Font.Name = 'Gulim'#0\nend", 2, "no window text can carry it"},
        {"object A: TA\n  Parent = Form1.Panel1\nend", 2,
         "expected a value for property Parent, found 'Form1.Panel1'"},
        {"object A: TA\n  Style = [a,]\nend", 2, "expected a name in set"},
        {"object A: TA\n  Style = [a b]\nend", 2, "expected ',' or ']' in set"},
        {"object A: TA\n  Style = [1]\nend", 2, "expected a name in set"},
        {"object A: TA\n  Style = [a,\nend", 3, "expected a name in set"},
        // what this reader leaves out
        {"object A: TA\n  Width = 1.5\nend", 2, "malformed number 1.5"},
        {"object A: TA\n  Width = 1e-3\nend", 2, "malformed number 1e-3"},
        {"object A: TA\n  Data = {0A0B}\nend", 2, "expected a value for property Data, found '{'"},
        {"object A: TA\n  Items = <\n  item\n  end>\nend", 2,
         "expected a value for property Items, found '<'"},
        {"object A: TA\n  Lines = (\n  'a')\nend", 2,
         "expected a value for property Lines, found '('"},
        {"inherited A: TA\nend", 1, "expected 'object' at the start, found 'inherited'"},
        {"object A: TA\n  INLINE B: TB\n  end\nend", 2, "expected '=' after property INLINE"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        try
        {
            ReadFormText(c.text, "Broken.form");
            ADD_FAILURE() << "no error raised";
        }
        catch (const EFormError& e)
        {
            const std::string_view message = e.Message().View();
            EXPECT_EQ(e.Line(), c.line) << message;
            EXPECT_NE(message.find("Broken.form"), std::string_view::npos) << message;
            EXPECT_NE(message.find("line " + std::to_string(c.line)), std::string_view::npos)
                << message;
            EXPECT_NE(message.find(c.problem), std::string_view::npos) << message;
        }
    }
}

TEST(ReadFormText, EveryCutShortLayoutFailsCleanly)
{
    // Each prefix lives in a buffer of exactly its own size, so a read past the end
    // of the text is caught by the sanitizer build.
    const std::size_t lastEnd = kExample.rfind("end");
    for (std::size_t size = 0; size < lastEnd + 3; ++size)
    {
        const auto buffer = std::make_unique<char[]>(size);
        kExample.copy(buffer.get(), size);
        EXPECT_THROW(ReadFormText(std::string_view(buffer.get(), size), "cut"), EFormError) << size;
    }
}

TEST(ReadFormText, BoundsHowDeepObjectsNest)
{
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "object O: T\n";
        for (int i = 0; i < depth; ++i)
            text += "end\n";
        return text;
    };
    const ObjectText deepest = ReadFormText(nested(256), "deep");
    const ObjectText* inner = &deepest;
    for (int i = 1; i < 256; ++i)
    {
        ASSERT_EQ(inner->children.size(), 1U);
        inner = &inner->children[0];
    }
    EXPECT_EQ(inner->line, 256);
    try
    {
        ReadFormText(nested(100000), "deep");
        ADD_FAILURE() << "no error raised";
    }
    catch (const EFormError& e)
    {
        EXPECT_EQ(e.Line(), 257);
    }
}

} // namespace
