#pragma once

#include <QIcon>
#include <QMessageBox>

namespace qtbackend
{

// A message box's icon, drawn as shapes afresh for the pixels it is asked to fill: sharp at
// any density, where the style's own are 32-pixel bitmaps that a denser screen stretches.
QIcon BoxIcon(QMessageBox::Icon icon);

} // namespace qtbackend
