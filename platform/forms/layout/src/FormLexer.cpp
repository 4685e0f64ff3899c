#include "FormLexer.h"

#include "forms/EFormError.h"
#include "forms/SameName.h"
#include "text/Utf8.h"

#include <climits>
#include <optional>
#include <utility>

namespace forms
{
namespace
{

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

} // namespace

bool Token::IsSymbol(char c) const
{
    return kind == TokenKind::Symbol && text[0] == c;
}

bool Token::IsKeyword(std::string_view keyword) const
{
    return kind == TokenKind::Name && SameName(text, keyword);
}

bool Token::IsPlainName() const
{
    return kind == TokenKind::Name && text.find('.') == std::string::npos;
}

Phrase Token::Describe() const
{
    switch (kind)
    {
    case TokenKind::End:
        return Phrase("end of text");
    case TokenKind::String:
        return Phrase("a string");
    case TokenKind::Integer:
        return Phrase("integer %1", {Phrase::Verbatim(text)});
    case TokenKind::Name:
        return Phrase::Verbatim("'" + text + "'");
    case TokenKind::Symbol:
        break;
    }
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte >= 0x20 && byte < 0x7F)
    {
        return Phrase::Verbatim("'" + text + "'");
    }
    const char* const hex = "0123456789ABCDEF";
    return Phrase("byte %1",
                  {Phrase::Verbatim(std::string("0x") + hex[byte >> 4] + hex[byte & 0x0F])});
}

FormLexer::FormLexer(std::string_view text, std::string_view resource)
    : text_(text), resource_(resource)
{
    // Editors on Windows like to start UTF-8 files with a byte order mark.
    if (text_.starts_with("\xEF\xBB\xBF"))
    {
        pos_ = 3;
    }
}

void FormLexer::Fail(int line, Phrase problem) const
{
    throw EFormError(resource_, line, std::move(problem));
}

Token FormLexer::Next()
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

bool FormLexer::OnlySpaceLeft(int& line)
{
    SkipSpace();
    line = line_;
    return pos_ >= text_.size();
}

void FormLexer::SkipSpace()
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
int FormLexer::LastLine() const
{
    return text_.ends_with('\n') && line_ > 1 ? line_ - 1 : line_;
}

void FormLexer::ScanName(Token& token)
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
            Fail(line_, Phrase("expected a name after '.' in %1",
                               {Phrase::Verbatim(std::string(From(start)))}));
        }
    }
    token.kind = TokenKind::Name;
    token.text = From(start);
}

void FormLexer::ScanInteger(Token& token)
{
    const std::size_t start = pos_;
    const bool negative = At(pos_) == '-';
    const bool hex = At(pos_) == '$';
    if (negative || hex)
    {
        ++pos_;
        if (hex ? !IsHexDigit(At(pos_)) : !IsDigit(At(pos_)))
        {
            Fail(line_, hex ? Phrase("expected hex digits after '$'")
                            : Phrase("expected digits after '-'"));
        }
    }
    const std::uint64_t magnitude = ScanMagnitude(hex);
    RejectNumberTail(start, hex);
    token.kind = TokenKind::Integer;
    token.text = From(start);
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit)
    {
        Fail(line_, Phrase("integer %1 is out of range", {Phrase::Verbatim(token.text)}));
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    token.integer = static_cast<std::int32_t>(negative ? -value : value);
}

std::uint64_t FormLexer::ScanMagnitude(bool hex)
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
void FormLexer::RejectNumberTail(std::size_t start, bool hex)
{
    const char next = At(pos_);
    const bool decimalTail = !hex && next == '.' && IsDigit(At(pos_ + 1));
    if (!decimalTail && !IsNameChar(next))
    {
        return;
    }
    // Take in the rest of the number, an exponent's sign included, for the message.
    for (char prev = next;
         IsNameChar(At(pos_)) || (!hex && At(pos_) == '.') ||
         (!hex && (At(pos_) == '+' || At(pos_) == '-') && (prev == 'e' || prev == 'E'));)
    {
        prev = text_[pos_++];
    }
    Fail(line_, Phrase("malformed number %1", {Phrase::Verbatim(std::string(From(start)))}));
}

// Quoted pieces and #codes written side by side make one string.
void FormLexer::ScanString(Token& token)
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

// The bytes up to each quote are decoded as one run: no UTF-8 sequence holds a
// quote or a line end, so a run never cuts a character in two. Bad UTF-8 is
// reported before a missing closing quote, as reading left to right meets it.
void FormLexer::ScanQuoted(std::u16string& out)
{
    ++pos_;
    for (;;)
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '\'' && text_[pos_] != '\n' &&
               text_[pos_] != '\r')
        {
            ++pos_;
        }
        const std::optional<std::u16string> run = text::DecodeUtf8(From(start));
        if (!run)
        {
            Fail(line_, Phrase("invalid UTF-8 in string"));
        }
        out += *run;
        if (At(pos_) != '\'')
        {
            Fail(line_, Phrase("unterminated string"));
        }
        ++pos_;
        if (At(pos_) != '\'')
        {
            return;
        }
        out += u'\'';
        ++pos_;
    }
}

void FormLexer::ScanCharCode(std::u16string& out)
{
    const std::size_t start = pos_;
    ++pos_;
    if (!IsDigit(At(pos_)))
    {
        Fail(line_, Phrase("expected decimal digits after '#'"));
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
        Fail(line_,
             Phrase("malformed character code %1", {Phrase::Verbatim(std::string(From(start)))}));
    }
    if (code > 0xFFFF)
    {
        Fail(line_, Phrase("character code %1 is out of range",
                           {Phrase::Verbatim(std::string(From(start)))}));
    }
    out += static_cast<char16_t>(code);
}

} // namespace forms
