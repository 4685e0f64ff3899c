#pragma once

#include <QWidget>

// Whether the window takes the user's input now: a click on a spot of it where
// no control is reaches it, as it would not while a modal box blocks it.
bool TakesInput(QWidget& window);
