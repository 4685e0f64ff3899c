#include "forms/FormText.h"

#include "forms/EFormError.h"
#include "forms/SameName.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace forms
{
namespace
{

// Real layouts nest a handful of levels. The bound keeps both this reader's
// recursion and the recursive destruction of a deep ObjectText tree well inside
// the stack, whatever text we are handed.
constexpr int kMaxDepth = 256;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c)
{
    return IsNameStart(c) || IsDigit(c);
}
bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::uint32_t DigitValue(char c)
{
    if (IsDigit(c))
    {
        return static_cast<std::uint32_t>(c - '0');
    }
    if (c >= 'a')
    {
        return static_cast<std::uint32_t>(c - 'a' + 10);
    }
    return static_cast<std::uint32_t>(c - 'A' + 10);
}

enum class TokenKind
{
    Name,
    Integer,
    String,
    Symbol,
    End
};

struct Token
{
    TokenKind kind = TokenKind::End;
    int line = 1;
    std::string text; // as written, for names, integers and symbols
    std::int32_t integer = 0;
    std::u16string string;
};

bool IsSymbol(const Token& token, char c)
{
    return token.kind == TokenKind::Symbol && token.text[0] == c;
}

bool IsKeyword(const Token& token, std::string_view keyword)
{
    return token.kind == TokenKind::Name && SameName(token.text, keyword);
}

bool IsPlainName(const Token& token)
{
    return token.kind == TokenKind::Name && token.text.find('.') == std::string::npos;
}

std::string Describe(const Token& token)
{
    switch (token.kind)
    {
    case TokenKind::End:
        return "end of text";
    case TokenKind::String:
        return "a string";
    case TokenKind::Integer:
        return "integer " + token.text;
    case TokenKind::Name:
        return "'" + token.text + "'";
    case TokenKind::Symbol:
        break;
    }
    const auto byte = static_cast<unsigned char>(token.text[0]);
    if (byte >= 0x20 && byte < 0x7F)
    {
        return "'" + token.text + "'";
    }
    const char* const hex = "0123456789ABCDEF";
    return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 0x0F];
}

class Lexer
{
public:
    Lexer(std::string_view text, std::string_view resource) : text_(text), resource_(resource)
    {
        // Editors on Windows like to start UTF-8 files with a byte order mark.
        if (text_.starts_with("\xEF\xBB\xBF"))
        {
            pos_ = 3;
        }
    }

    [[noreturn]] void Fail(int line, const std::string& problem) const
    {
        throw EFormError(resource_, line, problem);
    }

    Token Next()
    {
        SkipSpace();
        Token token;
        token.line = line_;
        if (pos_ >= text_.size())
        {
            token.line = LastLine();
            return token;
        }
        const char c = text_[pos_];
        if (IsNameStart(c))
        {
            ScanName(token);
        }
        else if (IsDigit(c) || c == '-' || c == '$')
        {
            ScanInteger(token);
        }
        else if (c == '\'' || c == '#')
        {
            ScanString(token);
        }
        else
        {
            token.kind = TokenKind::Symbol;
            token.text.assign(1, c);
            ++pos_;
        }
        return token;
    }

    // Sets `line` to where the leftover text begins when there is any.
    bool OnlySpaceLeft(int& line)
    {
        SkipSpace();
        line = line_;
        return pos_ >= text_.size();
    }

private:
    char At(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
    std::string_view From(std::size_t start) const { return text_.substr(start, pos_ - start); }

    void SkipSpace()
    {
        for (; pos_ < text_.size(); ++pos_)
        {
            const char c = text_[pos_];
            if (c == '\n' && line_ < INT_MAX)
            {
                ++line_;
            }
            else if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            {
                return;
            }
        }
    }

    // A final line end closes the last line rather than opening an empty one.
    int LastLine() const { return text_.ends_with('\n') && line_ > 1 ? line_ - 1 : line_; }

    void ScanName(Token& token)
    {
        const std::size_t start = pos_;
        for (;;)
        {
            while (IsNameChar(At(pos_)))
            {
                ++pos_;
            }
            if (At(pos_) != '.')
            {
                break;
            }
            ++pos_;
            if (!IsNameStart(At(pos_)))
            {
                Fail(line_, "expected a name after '.' in " + std::string(From(start)));
            }
        }
        token.kind = TokenKind::Name;
        token.text = From(start);
    }

    void ScanInteger(Token& token)
    {
        const std::size_t start = pos_;
        const bool negative = At(pos_) == '-';
        const bool hex = At(pos_) == '$';
        if (negative || hex)
        {
            ++pos_;
            if (hex ? !IsHexDigit(At(pos_)) : !IsDigit(At(pos_)))
            {
                Fail(line_, hex ? "expected hex digits after '$'" : "expected digits after '-'");
            }
        }
        const std::uint64_t magnitude = ScanMagnitude(hex);
        RejectNumberTail(start, hex);
        token.kind = TokenKind::Integer;
        token.text = From(start);
        const std::uint64_t limit =
            negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
        if (magnitude > limit)
        {
            Fail(line_, "integer " + token.text + " is out of range");
        }
        const auto value = static_cast<std::int64_t>(magnitude);
        token.integer = static_cast<std::int32_t>(negative ? -value : value);
    }

    std::uint64_t ScanMagnitude(bool hex)
    {
        // Past 2^32 the exact magnitude no longer matters, only that it is too big.
        constexpr std::uint64_t kTooBig = std::uint64_t{1} << 32;
        std::uint64_t magnitude = 0;
        while (hex ? IsHexDigit(At(pos_)) : IsDigit(At(pos_)))
        {
            if (magnitude < kTooBig)
            {
                magnitude = magnitude * (hex ? 16U : 10U) + DigitValue(text_[pos_]);
            }
            ++pos_;
        }
        return magnitude;
    }

    // A fraction, an exponent or letters right after the digits.
    void RejectNumberTail(std::size_t start, bool hex)
    {
        const char next = At(pos_);
        if (!hex && ((next == '.' && IsDigit(At(pos_ + 1))) || next == 'e' || next == 'E'))
        {
            // Take in the rest of the number, exponent sign included, for the message.
            for (char prev = next;
                 IsNameChar(At(pos_)) || At(pos_) == '.' ||
                 ((At(pos_) == '+' || At(pos_) == '-') && (prev == 'e' || prev == 'E'));)
            {
                prev = text_[pos_++];
            }
            Fail(line_, "floating-point value " + std::string(From(start)) + " is not supported");
        }
        if (IsNameChar(next))
        {
            while (IsNameChar(At(pos_)))
            {
                ++pos_;
            }
            Fail(line_, "malformed number " + std::string(From(start)));
        }
    }

    // Quoted pieces and #codes written side by side make one string.
    void ScanString(Token& token)
    {
        token.kind = TokenKind::String;
        for (;;)
        {
            if (At(pos_) == '\'')
            {
                ScanQuoted(token.string);
            }
            else if (At(pos_) == '#')
            {
                ScanCharCode(token.string);
            }
            else
            {
                return;
            }
        }
    }

    void ScanQuoted(std::u16string& out)
    {
        ++pos_;
        for (;;)
        {
            if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
            {
                Fail(line_, "unterminated string");
            }
            const char c = text_[pos_];
            if (c == '\'')
            {
                ++pos_;
                if (At(pos_) != '\'')
                {
                    return;
                }
                out += u'\'';
                ++pos_;
            }
            else if (static_cast<unsigned char>(c) < 0x80)
            {
                out += static_cast<char16_t>(c);
                ++pos_;
            }
            else
            {
                DecodeUtf8(out);
            }
        }
    }

    // Accepts only the shortest form of each scalar value, as UTF-8 requires,
    // so overlong forms and encoded surrogates are rejected.
    void DecodeUtf8(std::u16string& out)
    {
        Utf8Lead lead = ReadUtf8Lead(static_cast<unsigned char>(text_[pos_]));
        for (std::size_t i = 1; i < lead.length; ++i)
        {
            const auto byte = static_cast<unsigned char>(At(pos_ + i));
            if (byte < lead.low || byte > lead.high)
            {
                Fail(line_, "invalid UTF-8 in string");
            }
            lead.code = (lead.code << 6) | (byte & 0x3FU);
            lead.low = 0x80;
            lead.high = 0xBF;
        }
        pos_ += lead.length;
        AppendUtf16(out, lead.code);
    }

    // What a lead byte says: how long the sequence is, its bits so far, and
    // the range its second byte must be in.
    struct Utf8Lead
    {
        std::size_t length = 0;
        std::uint32_t code = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
    };

    Utf8Lead ReadUtf8Lead(unsigned char lead) const
    {
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            return {2, lead & 0x1FU};
        }
        if (lead >= 0xE0 && lead <= 0xEF)
        {
            return {3, lead & 0x0FU, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
                    static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
        }
        if (lead >= 0xF0 && lead <= 0xF4)
        {
            return {4, lead & 0x07U, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
                    static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
        }
        Fail(line_, "invalid UTF-8 in string");
    }

    static void AppendUtf16(std::u16string& out, std::uint32_t code)
    {
        if (code < 0x10000)
        {
            out += static_cast<char16_t>(code);
            return;
        }
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }

    void ScanCharCode(std::u16string& out)
    {
        const std::size_t start = pos_;
        ++pos_;
        if (!IsDigit(At(pos_)))
        {
            Fail(line_, "expected decimal digits after '#'");
        }
        std::uint32_t code = 0;
        while (IsDigit(At(pos_)))
        {
            if (code <= 0xFFFF)
            {
                code = code * 10 + DigitValue(text_[pos_]);
            }
            ++pos_;
        }
        if (IsNameChar(At(pos_)))
        {
            while (IsNameChar(At(pos_)))
            {
                ++pos_;
            }
            Fail(line_, "malformed character code " + std::string(From(start)));
        }
        if (code > 0xFFFF)
        {
            Fail(line_, "character code " + std::string(From(start)) + " is out of range");
        }
        out += static_cast<char16_t>(code);
    }

    std::string_view text_;
    std::string_view resource_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

class Reader
{
public:
    Reader(std::string_view text, std::string_view resource) : lexer_(text, resource) {}

    ObjectText ReadLayout()
    {
        const Token first = Take();
        if (!IsKeyword(first, "object"))
        {
            RejectInheritedOrInline(first);
            Fail(first.line, "expected 'object' at the start, found " + Describe(first));
        }
        ObjectText root = ReadObject(first, 1);
        // Nothing was scanned past the final `end`, so the rest is looked at raw.
        int line = 0;
        if (!lexer_.OnlySpaceLeft(line))
        {
            Fail(line, "unexpected text after the final 'end'");
        }
        return root;
    }

private:
    [[noreturn]] void Fail(int line, const std::string& problem) const
    {
        lexer_.Fail(line, problem);
    }

    const Token& Peek()
    {
        if (!peeked_)
        {
            peeked_ = lexer_.Next();
        }
        return *peeked_;
    }

    Token Take()
    {
        Peek();
        Token token = std::move(*peeked_);
        peeked_.reset();
        return token;
    }

    void RejectInheritedOrInline(const Token& token) const
    {
        if (IsKeyword(token, "inherited") || IsKeyword(token, "inline"))
        {
            Fail(token.line, "'" + FoldedName(token.text) + "' objects are not supported");
        }
    }

    // The header stays on the line of `object`, so a missing part is reported there
    // instead of swallowing the next line's property.
    ObjectText ReadObject(const Token& keyword, int depth)
    {
        if (depth > kMaxDepth)
        {
            Fail(keyword.line,
                 "objects are nested more than " + std::to_string(kMaxDepth) + " deep");
        }
        ObjectText object = ReadHeader(keyword);
        std::map<std::string, int> seen; // folded property name -> its line
        for (;;)
        {
            const Token token = Take();
            if (token.kind == TokenKind::End)
            {
                Fail(token.line, "missing 'end' of object " + object.name + " from line " +
                                     std::to_string(object.line));
            }
            if (token.kind != TokenKind::Name)
            {
                Fail(token.line,
                     "expected a property, 'object' or 'end', found " + Describe(token));
            }
            if (IsKeyword(token, "end"))
            {
                return object;
            }
            if (IsKeyword(token, "object"))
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
        const Token name = Take();
        if (!IsPlainName(name) || name.line != keyword.line)
        {
            Fail(keyword.line, "expected an object name after 'object'");
        }
        object.name = name.text;
        const Token colon = Take();
        const Token className =
            IsSymbol(colon, ':') && colon.line == keyword.line ? Take() : Token{};
        if (!IsPlainName(className) || className.line != keyword.line)
        {
            Fail(keyword.line, "expected ': ClassName' after object " + object.name);
        }
        object.className = className.text;
        return object;
    }

    Property ReadProperty(const Token& name, std::map<std::string, int>& seen)
    {
        const Token& equals = Peek();
        if (!IsSymbol(equals, '=') || equals.line != name.line)
        {
            RejectInheritedOrInline(name);
            Fail(name.line, "expected '=' after property " + name.text);
        }
        const auto [first, added] = seen.emplace(FoldedName(name.text), name.line);
        if (!added)
        {
            Fail(name.line, "duplicate property " + name.text + " (first set on line " +
                                std::to_string(first->second) + ")");
        }
        Take();
        return Property{name.text, ReadValue(name), name.line};
    }

    Value ReadValue(const Token& property)
    {
        Token token = Take();
        switch (token.kind)
        {
        case TokenKind::Integer:
            return token.integer;
        case TokenKind::String:
            return ReadContinuedString(std::move(token.string));
        case TokenKind::Name:
            if (IsKeyword(token, "end") || IsKeyword(token, "object"))
            {
                break;
            }
            if (!IsPlainName(token))
            {
                Fail(token.line, "dotted name " + token.text + " is not supported as a value");
            }
            return Identifier{token.text};
        case TokenKind::Symbol:
            if (IsSymbol(token, '['))
            {
                return ReadSet();
            }
            RejectUnsupportedValue(token);
            break;
        case TokenKind::End:
            break;
        }
        Fail(token.line,
             "expected a value for property " + property.text + ", found " + Describe(token));
    }

    // Value forms the stored syntax has that no layout of ours needs.
    void RejectUnsupportedValue(const Token& token) const
    {
        if (IsSymbol(token, '{'))
        {
            Fail(token.line, "binary data in '{...}' is not supported");
        }
        if (IsSymbol(token, '<'))
        {
            Fail(token.line, "collections in '<...>' are not supported");
        }
        if (IsSymbol(token, '('))
        {
            Fail(token.line, "lists in '(...)' are not supported");
        }
    }

    std::u16string ReadContinuedString(std::u16string text)
    {
        while (IsSymbol(Peek(), '+'))
        {
            const int plusLine = Take().line;
            Token piece = Take();
            if (piece.kind != TokenKind::String)
            {
                Fail(plusLine, "expected a string after '+', found " + Describe(piece));
            }
            text += piece.string;
        }
        return text;
    }

    IdentifierSet ReadSet()
    {
        IdentifierSet set;
        if (IsSymbol(Peek(), ']'))
        {
            Take();
            return set;
        }
        for (;;)
        {
            const Token member = Take();
            if (!IsPlainName(member) || IsKeyword(member, "end") || IsKeyword(member, "object"))
            {
                Fail(member.line, "expected a name in set, found " + Describe(member));
            }
            set.members.push_back(member.text);
            const Token separator = Take();
            if (IsSymbol(separator, ']'))
            {
                return set;
            }
            if (!IsSymbol(separator, ','))
            {
                Fail(separator.line, "expected ',' or ']' in set, found " + Describe(separator));
            }
        }
    }

    Lexer lexer_;
    std::optional<Token> peeked_;
};

} // namespace

ObjectText ReadFormText(std::string_view text, std::string_view resource)
{
    return Reader(text, resource).ReadLayout();
}

} // namespace forms
