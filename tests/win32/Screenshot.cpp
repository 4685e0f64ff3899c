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

} // namespace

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
