#pragma once

#include <QRect>
#include <QWidget>

namespace qtbackend
{

// Places the top-level `window` so that the window manager's frame around it fills `outer`,
// counted in the screen's own pixels: the frame as the window manager has set it, none before.
// The toolkit counts pixels of its own, which at a density of one and a half or two times
// cannot reach every screen pixel, so that a place or size it rounds misses by a pixel or two.
// Makes the native window if it is not made yet. False without an X display.
bool PlaceInScreenPixels(QWidget& window, const QRect& outer);

} // namespace qtbackend
