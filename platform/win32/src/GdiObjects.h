#pragma once

#include "Win32Api.h"
#include "forms/backend/Backend.h"

#include <memory>
#include <type_traits>

namespace win32backend
{

struct GdiObjectDeleter
{
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

// The layer's typeface, already scaled to the screen: its first face where it
// is installed, else one that has Hangul. The font mapper finds its own stand-ins
// for the others.
FontHandle MakeFont(const forms::backend::Typeface& font);

// A brush for a layer's colour: the system's own for a system colour, which is
// never deleted, or one of its own for the layout's own colour.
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
