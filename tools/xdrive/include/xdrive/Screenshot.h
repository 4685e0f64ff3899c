#pragma once

#include "xdrive/Connection.h"
#include "xdrive/Geometry.h"
#include "xdrive/Poll.h"

#include <filesystem>

namespace xdrive
{

// Saves what the screen shows in the area as a PNG. A window just mapped may not have painted
// yet, so it waits until two grabs a moment apart agree; throws Failure if they never do, if
// the area lies off the screen, or if the file cannot be written. Returns the area saved,
// which is the given one clipped to the screen.
Rect SaveScreenshot(Connection& connection, const Rect& area, const std::filesystem::path& png,
                    milliseconds settleTimeout);

} // namespace xdrive
