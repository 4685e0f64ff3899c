#pragma once

#include "forms/Phrase.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace forms
{

enum class TokenKind
{
    Name,
    Integer,
    String,
    Symbol,
    End
};

// One word of a layout text (see forms/FormText.h), with the line it starts on.
struct Token
{
    TokenKind kind = TokenKind::End;
    int line = 1;
    std::string text; // as written, for names, integers and symbols
    std::int32_t integer = 0;
    std::u16string string; // quoted pieces and #codes side by side, joined

    bool IsSymbol(char c) const;
    bool IsKeyword(std::string_view keyword) const; // ignoring the case of ASCII letters
    bool IsPlainName() const;                       // a name with no dots in it
    // What a message calls it: "end of text", "a string", "integer 12", "'x'" or "byte 0x00".
    Phrase Describe() const;
};

// Cuts a layout text into tokens, one at a time, and counts its lines. It knows
// nothing of objects and properties: only how names, integers, strings and
// marks are written. A mistake inside a token raises EFormError with its line.
class FormLexer
{
public:
    FormLexer(std::string_view text, std::string_view resource);

    // Raises EFormError naming the resource and `line`.
    [[noreturn]] void Fail(int line, Phrase problem) const;

    // The next token, or one of kind End when only space is left.
    Token Next();

    // Sets `line` to where the leftover text begins when there is any.
    bool OnlySpaceLeft(int& line);

private:
    char At(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
    std::string_view From(std::size_t start) const { return text_.substr(start, pos_ - start); }

    void SkipSpace();
    int LastLine() const;
    void ScanName(Token& token);
    void ScanInteger(Token& token);
    std::uint64_t ScanMagnitude(bool hex);
    void RejectNumberTail(std::size_t start, bool hex);
    void ScanString(Token& token);
    void ScanQuoted(std::u16string& out);
    void ScanCharCode(std::u16string& out);

    std::string_view text_;
    std::string_view resource_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace forms
