#include "ScreenArea.h"

#include <algorithm>
#include <stdexcept>

namespace winbench
{

ScreenArea::ScreenArea(const RECT& area) : area_(area)
{
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
    {
        throw std::runtime_error("an empty area of the screen cannot be watched");
    }
    screen_ = GetDC(nullptr);
    memory_ = CreateCompatibleDC(screen_);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (screen_ == nullptr || memory_ == nullptr || bitmap_ == nullptr)
    {
        Release();
        throw std::runtime_error("the screen cannot be read");
    }
    previousBitmap_ = SelectObject(memory_, bitmap_);
    pixels_ = static_cast<const std::uint32_t*>(bits);
    last_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    Read();
    std::copy_n(pixels_, last_.size(), last_.begin());
}

ScreenArea::~ScreenArea()
{
    Release();
}

void ScreenArea::Release() noexcept
{
    if (previousBitmap_ != nullptr)
    {
        SelectObject(memory_, previousBitmap_);
    }
    if (bitmap_ != nullptr)
    {
        DeleteObject(bitmap_);
    }
    if (memory_ != nullptr)
    {
        DeleteDC(memory_);
    }
    if (screen_ != nullptr)
    {
        ReleaseDC(nullptr, screen_);
    }
    previousBitmap_ = nullptr;
    bitmap_ = nullptr;
    memory_ = nullptr;
    screen_ = nullptr;
}

void ScreenArea::Read()
{
    BitBlt(memory_, 0, 0, area_.right - area_.left, area_.bottom - area_.top, screen_, area_.left,
           area_.top, SRCCOPY);
    GdiFlush();
}

bool ScreenArea::Changed()
{
    Read();
    if (std::equal(last_.begin(), last_.end(), pixels_))
    {
        return false;
    }
    std::copy_n(pixels_, last_.size(), last_.begin());
    return true;
}

} // namespace winbench
