// The layout text's grammar, over the tokens of FormLexer: objects, their
// headers and properties, and the values those take.
#include "FormLexer.h"
#include "forms/FormText.h"
#include "forms/SameName.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms
{
namespace
{

// Real layouts nest a handful of levels. The bound keeps both this reader's
// recursion and the recursive destruction of a deep ObjectText tree well inside
// the stack, whatever text we are handed.
constexpr int kMaxDepth = 256;

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Where `text` holds a code unit that no window text can carry, if it does.
// Every string of a layout ends up in one: a caption, or a font's name. Win32
// takes them NUL-terminated, so a NUL cuts them short; X11's titles, AT-SPI
// and fontconfig take UTF-8, which has no form for half a surrogate pair. Any
// other control, carriage return and line feed among them, passes both.
std::optional<std::size_t> FindUncarried(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
        {
            ++i;
        }
        else if (unit == u'\0' || IsHighSurrogate(unit) || IsLowSurrogate(unit))
        {
            return i;
        }
    }
    return std::nullopt;
}

class Parser
{
public:
    Parser(std::string_view text, std::string_view resource) : lexer_(text, resource) {}

    ObjectText ReadWholeText()
    {
        const Token first = NextToken();
        if (!first.IsKeyword("object"))
        {
            Fail(first.line,
                 Phrase("expected 'object' at the start, found %1", {first.Describe()}));
        }
        ObjectText root = ReadObject(first, 1);
        // Nothing was scanned past the final `end`, so the rest is looked at raw.
        int line = 0;
        if (!lexer_.OnlySpaceLeft(line))
        {
            Fail(line, Phrase("unexpected text after the final 'end'"));
        }
        return root;
    }

private:
    [[noreturn]] void Fail(int line, Phrase problem) const
    {
        lexer_.Fail(line, std::move(problem));
    }

    const Token& Peek()
    {
        if (!peeked_)
        {
            peeked_ = lexer_.Next();
        }
        return *peeked_;
    }

    Token NextToken()
    {
        Peek();
        Token token = std::move(*peeked_);
        peeked_.reset();
        return token;
    }

    // The header stays on the line of `object`, so a missing part is reported there
    // instead of swallowing the next line's property.
    ObjectText ReadObject(const Token& keyword, int depth)
    {
        if (depth > kMaxDepth)
        {
            Fail(keyword.line,
                 Phrase("objects are nested more than %1 deep", {Phrase::Number(kMaxDepth)}));
        }
        ObjectText object = ReadHeader(keyword);
        std::map<std::string, int> seen; // folded property name -> its line
        for (;;)
        {
            const Token token = NextToken();
            if (token.kind == TokenKind::End)
            {
                Fail(token.line,
                     Phrase("missing 'end' of object %1 from line %2",
                            {Phrase::Verbatim(object.name), Phrase::Number(object.line)}));
            }
            if (token.kind != TokenKind::Name)
            {
                Fail(token.line, Phrase("expected a property, 'object' or 'end', found %1",
                                        {token.Describe()}));
            }
            if (token.IsKeyword("end"))
            {
                return object;
            }
            if (token.IsKeyword("object"))
            {
                object.children.push_back(ReadObject(token, depth + 1));
            }
            else
            {
                object.properties.push_back(ReadProperty(token, seen));
            }
        }
    }

    // `Name: Class`, on the line of `object`.
    ObjectText ReadHeader(const Token& keyword)
    {
        ObjectText object;
        object.line = keyword.line;
        const Token name = NextToken();
        if (!name.IsPlainName() || name.line != keyword.line)
        {
            Fail(keyword.line, Phrase("expected an object name after 'object'"));
        }
        object.name = name.text;
        const Token colon = NextToken();
        const Token className =
            colon.IsSymbol(':') && colon.line == keyword.line ? NextToken() : Token{};
        if (!className.IsPlainName() || className.line != keyword.line)
        {
            Fail(keyword.line,
                 Phrase("expected ': ClassName' after object %1", {Phrase::Verbatim(object.name)}));
        }
        object.className = className.text;
        return object;
    }

    Property ReadProperty(const Token& name, std::map<std::string, int>& seen)
    {
        const Token& equals = Peek();
        if (!equals.IsSymbol('=') || equals.line != name.line)
        {
            Fail(name.line,
                 Phrase("expected '=' after property %1", {Phrase::Verbatim(name.text)}));
        }
        const auto [first, added] = seen.emplace(FoldedName(name.text), name.line);
        if (!added)
        {
            Fail(name.line, Phrase("duplicate property %1 (first set on line %2)",
                                   {Phrase::Verbatim(name.text), Phrase::Number(first->second)}));
        }
        NextToken();
        return Property{name.text, ReadValue(name), name.line};
    }

    Value ReadValue(const Token& property)
    {
        Token token = NextToken();
        switch (token.kind)
        {
        case TokenKind::Integer:
            return token.integer;
        case TokenKind::String:
            return ReadContinuedString(std::move(token));
        case TokenKind::Name:
            if (token.IsKeyword("end") || token.IsKeyword("object") || !token.IsPlainName())
            {
                break;
            }
            return Identifier{token.text};
        case TokenKind::Symbol:
            if (token.IsSymbol('['))
            {
                return ReadSet();
            }
            break;
        case TokenKind::End:
            break;
        }
        Fail(token.line, Phrase("expected a value for property %1, found %2",
                                {Phrase::Verbatim(property.text), token.Describe()}));
    }

    // Pieces joined with '+' make one text, so a surrogate pair may straddle a
    // '+'; only then is the text checked, and a mistake blamed on its piece's line.
    std::u16string ReadContinuedString(Token first)
    {
        struct Piece
        {
            std::size_t start;
            int line;
        };
        std::vector<Piece> pieces{{0, first.line}};
        std::u16string text = std::move(first.string);
        while (Peek().IsSymbol('+'))
        {
            const int plusLine = NextToken().line;
            Token piece = NextToken();
            if (piece.kind != TokenKind::String)
            {
                Fail(plusLine, Phrase("expected a string after '+', found %1", {piece.Describe()}));
            }
            pieces.push_back({text.size(), piece.line});
            text += piece.string;
        }
        if (const std::optional<std::size_t> at = FindUncarried(text))
        {
            const auto piece = std::find_if(pieces.rbegin(), pieces.rend(),
                                            [&](const Piece& p) { return p.start <= *at; });
            const char16_t unit = text[*at];
            Fail(piece->line,
                 unit == u'\0' ? Phrase("NUL character #0 in string: no window text can carry it")
                               : Phrase("lone surrogate #%1 in string: no window text can carry it",
                                        {Phrase::Number(unit)}));
        }
        return text;
    }

    IdentifierSet ReadSet()
    {
        IdentifierSet set;
        if (Peek().IsSymbol(']'))
        {
            NextToken();
            return set;
        }
        for (;;)
        {
            const Token member = NextToken();
            if (!member.IsPlainName() || member.IsKeyword("end") || member.IsKeyword("object"))
            {
                Fail(member.line, Phrase("expected a name in set, found %1", {member.Describe()}));
            }
            set.members.push_back(member.text);
            const Token separator = NextToken();
            if (separator.IsSymbol(']'))
            {
                return set;
            }
            if (!separator.IsSymbol(','))
            {
                Fail(separator.line,
                     Phrase("expected ',' or ']' in set, found %1", {separator.Describe()}));
            }
        }
    }

    FormLexer lexer_;
    std::optional<Token> peeked_;
};

} // namespace

ObjectText ReadFormText(std::string_view text, std::string_view resource)
{
    return Parser(text, resource).ReadWholeText();
}

} // namespace forms
