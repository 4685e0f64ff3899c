#include "Screenshot.h"

#include "RunningProgram.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <vector>

namespace driver
{
namespace
{

struct ScreenDc
{
    HDC dc = GetDC(nullptr);
    ~ScreenDc() { ReleaseDC(nullptr, dc); }
};

struct FileCloser
{
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// True unless every pixel of the rows (each `used` bytes of `stride`) is the same.
bool ShowsAnything(const std::vector<unsigned char>& pixels, std::size_t stride, std::size_t used)
{
    for (std::size_t row = 0; row < pixels.size(); row += stride)
    {
        for (std::size_t at = row; at < row + used; at += 3)
        {
            if (!std::equal(pixels.begin() + static_cast<std::ptrdiff_t>(at),
                            pixels.begin() + static_cast<std::ptrdiff_t>(at + 3), pixels.begin()))
            {
                return true;
            }
        }
    }
    return false;
}

// One character drawn black on white, as 24-bit pixels.
class Glyphs
{
public:
    explicit Glyphs(const LOGFONTW& font)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kSize;
        info.bmiHeader.biHeight = kSize;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        LOGFONTW large = font;
        large.lfHeight = -kSize / 2; // the face matters here, not the size
        font_ = CreateFontIndirectW(&large);
        SelectObject(dc_, bitmap_);
        SelectObject(dc_, font_);
    }
    ~Glyphs()
    {
        DeleteDC(dc_);
        DeleteObject(bitmap_);
        DeleteObject(font_);
    }
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    std::vector<unsigned char> Of(wchar_t character)
    {
        RECT all{0, 0, kSize, kSize};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc_, RGB(0, 0, 0));
        SetBkMode(dc_, TRANSPARENT);
        ExtTextOutW(dc_, kSize / 4, kSize / 4, 0, nullptr, &character, 1, nullptr);
        GdiFlush();
        const auto* first = static_cast<const unsigned char*>(bits_);
        return {first, first + kStride * kSize};
    }

private:
    static constexpr int kSize = 64;
    static constexpr std::size_t kStride = kSize * 3; // already a multiple of 4
    HDC dc_ = CreateCompatibleDC(nullptr);
    void* bits_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HFONT font_ = nullptr;
};

} // namespace

std::wstring NotDrawn(const LOGFONTW& font, const std::wstring& text)
{
    Glyphs glyphs(font);
    // A private-use character: no face of the system has a glyph for it.
    const std::vector<unsigned char> missing = glyphs.Of(L'\xE000');
    const std::vector<unsigned char> blank = glyphs.Of(L' ');
    std::wstring notDrawn;
    for (const wchar_t character : text)
    {
        if (character == L' ' || character == L'\r' ||
            notDrawn.find(character) != std::wstring::npos)
        {
            continue;
        }
        const std::vector<unsigned char> drawn = glyphs.Of(character);
        if (drawn == missing || drawn == blank)
        {
            notDrawn += character;
        }
    }
    return notDrawn;
}

bool SaveScreenshot(HWND window, const std::wstring& path)
{
    const RECT rect = ScreenRect(window);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    const ScreenDc screen;
    const HDC memory = CreateCompatibleDC(screen.dc);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen.dc, width, height);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen.dc, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, previous);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height; // bottom-up, as BMP files store rows
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const std::size_t stride = (static_cast<std::size_t>(width) * 3U + 3U) & ~std::size_t{3U};
    std::vector<unsigned char> pixels(stride * static_cast<std::size_t>(height));
    BITMAPINFO info{};
    info.bmiHeader = header;
    const int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                               DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    if (rows != height || !ShowsAnything(pixels, stride, static_cast<std::size_t>(width) * 3U))
    {
        return false;
    }

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
    const std::unique_ptr<std::FILE, FileCloser> out(_wfopen(path.c_str(), L"wb"));
    return out != nullptr && std::fwrite(&file, sizeof file, 1, out.get()) == 1 &&
           std::fwrite(&header, sizeof header, 1, out.get()) == 1 &&
           std::fwrite(pixels.data(), 1, pixels.size(), out.get()) == pixels.size();
}

} // namespace driver
