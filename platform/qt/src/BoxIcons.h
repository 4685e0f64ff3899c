#pragma once

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

namespace qtbackend
{

// The message box's icons, drawn as shapes for the pixels they will fill: sharp at any
// density, where the style's own are 32-pixel bitmaps that a denser screen stretches.
// `size` is in device-independent pixels; the picture has `ratio` device pixels to each.
QPixmap DrawBoxIcon(QMessageBox::Icon icon, int size, qreal ratio);

// The same, as an icon that draws itself afresh at whatever size it is asked for.
QIcon BoxIcon(QMessageBox::Icon icon);

} // namespace qtbackend
