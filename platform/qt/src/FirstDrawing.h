#pragma once

#include <QWidget>

#include <functional>

namespace qtbackend
{

// Runs `beforeDrawing` as `window` is first painted, before anything in it but its background
// is drawn: it is on screen by then, and the toolkit has made what it draws into. Runs
// `onceIdle` from the event loop when the window, drawn, has then gone a moment without an
// event: the window manager has framed it and handed it the focus, and it stands drawn, so that
// work done then costs the user no wait for the window. Nothing runs if the window goes first.
void OnFirstDrawing(QWidget& window, std::function<void()> beforeDrawing,
                    std::function<void()> onceIdle);

} // namespace qtbackend
