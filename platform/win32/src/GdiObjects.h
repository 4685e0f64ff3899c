#pragma once

#include "Win32Api.h"
#include "forms/Graphics.h"

#include <memory>
#include <type_traits>

namespace win32backend
{

struct GdiObjectDeleter
{
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

// The layout's font at its height in pixels, already scaled to the screen: its
// own face where it is installed, else one that has Hangul.
FontHandle MakeFont(const forms::Font& font);

// A brush for a layout colour: the system's own for a system colour, which is
// never deleted, or one of its own for an RGB value.
class Brush
{
public:
    explicit Brush(forms::Color color);
    HBRUSH Get() const noexcept { return own_ ? own_.get() : system_; }

private:
    HBRUSH system_ = nullptr;
    std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter> own_;
};

} // namespace win32backend
