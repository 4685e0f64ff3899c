#include "xdrive/Geometry.h"

#include <algorithm>
#include <ostream>

namespace xdrive
{

Rect Rect::Intersection(const Rect& other) const
{
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::ostream& operator<<(std::ostream& out, const Point& p)
{
    return out << '(' << p.x << ',' << p.y << ')';
}

std::ostream& operator<<(std::ostream& out, const FrameExtents& e)
{
    return out << "left " << e.left << ", right " << e.right << ", top " << e.top << ", bottom "
               << e.bottom;
}

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << r.width << 'x' << r.height << " at " << r.x << ',' << r.y;
}

} // namespace xdrive
