#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// 8-bit text: a run of bytes that carries its length, is empty by default and
// is released automatically. The program's texts in it are code page 949.
// Whatever makes or grows one raises ENoMemory when memory runs out.
class Text
{
public:
    Text() = default;
    // Implicit, so that a literal joins a text with + (Text("a") + "b"), which
    // is how the program builds its report.
    Text(const char* zeroTerminated);
    explicit Text(std::string_view bytes);
    Text(const Text& other);
    Text& operator=(const Text& other);
    Text(Text&&) noexcept = default;
    Text& operator=(Text&&) noexcept = default;
    ~Text() = default;

    // Zero-terminated, for calls that take a C string.
    const char* c_str() const noexcept { return bytes_.c_str(); }
    std::size_t Length() const noexcept { return bytes_.size(); }
    bool IsEmpty() const noexcept { return bytes_.empty(); }
    std::string_view View() const noexcept { return bytes_; }

    Text& operator+=(const Text& tail);
    friend Text operator+(Text head, const Text& tail);
    friend bool operator==(const Text&, const Text&) = default;

private:
    std::string bytes_;
};
