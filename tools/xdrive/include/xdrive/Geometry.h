#pragma once

#include <iosfwd>

namespace xdrive
{

struct Point
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// What a window manager adds around a client window, in pixels on each side.
struct FrameExtents
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool Contains(Point p) const
    {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr Point Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect GrownBy(const FrameExtents& e) const
    {
        return {x - e.left, y - e.top, width + e.left + e.right, height + e.top + e.bottom};
    }
    Rect Intersection(const Rect& other) const;
    constexpr bool Empty() const { return width <= 0 || height <= 0; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

std::ostream& operator<<(std::ostream& out, const Point& p);
std::ostream& operator<<(std::ostream& out, const FrameExtents& e);
std::ostream& operator<<(std::ostream& out, const Rect& r);

} // namespace xdrive
