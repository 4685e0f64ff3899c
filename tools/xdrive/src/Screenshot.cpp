#include "xdrive/Screenshot.h"

#include "Native.h"
#include "PngFile.h"
#include "xdrive/Failure.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <vector>

namespace xdrive
{

namespace
{

constexpr milliseconds kSettleInterval{100};

struct ImageDeleter
{
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDeleter>;

ImagePtr Grab(Connection::Native& native, const Rect& area)
{
    ErrorTrap trap(native);
    ImagePtr image(XGetImage(native.display, native.root, area.x, area.y,
                             static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                             ~0UL, ZPixmap));
    if (trap.Failed() || !image)
    {
        std::ostringstream text;
        text << "cannot read the screen area " << area;
        throw Failure(text.str());
    }
    return image;
}

std::vector<char> BytesOf(const XImage& image)
{
    const auto size =
        static_cast<std::size_t>(image.bytes_per_line) * static_cast<std::size_t>(image.height);
    return {image.data, image.data + size};
}

// Scales one colour channel of a pixel, wherever the visual keeps it, to 0..255.
int Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
    {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long maximum = mask >> shift;
    return static_cast<int>(value * 255 / maximum);
}

std::vector<std::uint32_t> ToRgb(Connection::Native& native, XImage& image)
{
    const Visual* visual = XDefaultVisual(native.display, native.screen);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            const unsigned long pixel = XGetPixel(&image, x, y);
            pixels.push_back(static_cast<std::uint32_t>(Channel(pixel, visual->red_mask)) << 16 |
                             static_cast<std::uint32_t>(Channel(pixel, visual->green_mask)) << 8 |
                             static_cast<std::uint32_t>(Channel(pixel, visual->blue_mask)));
        }
    }
    return pixels;
}

} // namespace

Rect SaveScreenshot(Connection& connection, const Rect& area, const std::filesystem::path& png,
                    milliseconds settleTimeout)
{
    auto& native = connection.Xlib();
    XWindowAttributes root{};
    XGetWindowAttributes(native.display, native.root, &root);
    const Rect shown = area.Intersection({0, 0, root.width, root.height});
    if (shown.Empty())
    {
        std::ostringstream text;
        text << "the area " << area << " lies off the screen";
        throw Failure(text.str());
    }

    ImagePtr image;
    std::vector<char> previous;
    const bool settled = PollUntil(
        settleTimeout,
        [&] {
            ImagePtr next = Grab(native, shown);
            auto bytes = BytesOf(*next);
            if (bytes == previous)
            {
                image = std::move(next);
                return true;
            }
            previous = std::move(bytes);
            return false;
        },
        kSettleInterval);
    if (!settled)
    {
        std::ostringstream text;
        text << "the screen area " << shown << " was still changing after " << settleTimeout.count()
             << " ms";
        throw Failure(text.str());
    }

    if (png.has_parent_path())
    {
        std::filesystem::create_directories(png.parent_path());
    }
    if (!WritePng(png, image->width, image->height, ToRgb(native, *image)))
    {
        throw Failure("cannot write " + png.string());
    }
    return shown;
}

} // namespace xdrive
