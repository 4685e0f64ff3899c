#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// 8-bit text: a run of bytes that carries its length, is empty by default and
// is released automatically. The program's texts in it are code page 949.
class AnsiString
{
public:
    AnsiString() = default;
    // Implicit, so that literals join texts as they do in the original code.
    AnsiString(const char* zeroTerminated);
    explicit AnsiString(std::string_view bytes);

    // Zero-terminated, for calls that take a C string.
    const char* c_str() const noexcept { return bytes_.c_str(); }
    std::size_t Length() const noexcept { return bytes_.size(); }
    bool IsEmpty() const noexcept { return bytes_.empty(); }
    std::string_view View() const noexcept { return bytes_; }

    AnsiString& operator+=(const AnsiString& tail);
    friend AnsiString operator+(AnsiString head, const AnsiString& tail);
    friend bool operator==(const AnsiString&, const AnsiString&) = default;

private:
    std::string bytes_;
};
