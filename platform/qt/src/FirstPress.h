#pragma once

#include <QWidget>

namespace qtbackend
{

// Makes beforehand, while `mainWindow` stands drawn and idle, what the first press on one of
// its buttons would otherwise make as the user waits for the box: the box's fonts
// (LoadBoxFonts) and the looks each button takes as it is pressed and its box opens. Nothing on
// screen changes.
void PrepareForFirstPress(const QWidget& mainWindow);

} // namespace qtbackend
