#pragma once

#include "geometry/Geometry.h"

namespace xdrive
{

using geometry::FrameExtents;
using geometry::Point;
using geometry::Rect;

} // namespace xdrive
