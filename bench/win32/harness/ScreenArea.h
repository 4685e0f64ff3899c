#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace winbench
{

// A rectangle of the screen, read again and again to see when it changes: the pixels a user
// sees there, whichever process drew them. Under Wine each read is one image fetched from the
// X server's window of the desktop, with the windows inside it.
class ScreenArea
{
public:
    // Reads the area once, as what later reads are held against.
    explicit ScreenArea(const RECT& area);
    ~ScreenArea();
    ScreenArea(const ScreenArea&) = delete;
    ScreenArea& operator=(const ScreenArea&) = delete;

    // Reads the area again; true if any pixel differs from the read before.
    bool Changed();
    const RECT& Area() const noexcept { return area_; }

private:
    void Read();
    void Release() noexcept;

    RECT area_;
    HDC screen_ = nullptr;
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
    std::vector<std::uint32_t> last_;
};

} // namespace winbench
