#include "IconPixels.h"

#include <cstdint>

namespace floors
{

namespace
{

std::uint32_t Little(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
    {
        value = (value << 8U) | at[i];
    }
    return value;
}

} // namespace

std::vector<unsigned long> IconPixels(const unsigned char* file, std::size_t size)
{
    constexpr std::uint32_t side = 32;
    constexpr std::size_t headers = 6 + 16 + 40;
    if (size < headers || Little(file + 4, 2) < 1)
    {
        return {};
    }
    const std::size_t image = Little(file + 6 + 12, 4);
    constexpr std::size_t colourRow = side / 2; // 4 bits a pixel
    constexpr std::size_t maskRow = 4;          // 1 bit a pixel, rows padded to 32 bits
    const std::size_t palette = image + 40;
    const std::size_t colours = palette + 16 * 4;
    const std::size_t mask = colours + side * colourRow;
    if (image + 40 > size || mask + side * maskRow > size || Little(file + image + 14, 2) != 4 ||
        Little(file + image + 4, 4) != side)
    {
        return {};
    }
    std::vector<unsigned long> pixels{side, side};
    for (std::uint32_t y = 0; y < side; ++y)
    {
        const std::uint32_t row = side - 1 - y; // stored from the bottom up
        for (std::uint32_t x = 0; x < side; ++x)
        {
            const unsigned byte = file[colours + row * colourRow + x / 2];
            const unsigned index = x % 2 == 0 ? byte >> 4U : byte & 0x0FU;
            const unsigned maskByte = file[mask + row * maskRow + x / 8];
            const bool clear = ((maskByte >> (7U - x % 8)) & 1U) != 0;
            const unsigned char* bgr = file + palette + index * 4;
            const unsigned long argb = (clear ? 0UL : 0xFF000000UL) |
                                       (static_cast<unsigned long>(bgr[2]) << 16U) |
                                       (static_cast<unsigned long>(bgr[1]) << 8U) | bgr[0];
            pixels.push_back(argb);
        }
    }
    return pixels;
}

} // namespace floors
