#pragma once

#include <QWidget>

namespace qtbackend
{

// Announces a window with no owner as a dialog (_NET_WM_WINDOW_TYPE_DIALOG), as a message box
// is on Windows, so that the window manager gives it a dialog's frame, one that can be moved and
// closed but not resized, minimised or maximised. Qt announces only windows it makes transient for
// another as dialogs; this one stays without WM_TRANSIENT_FOR and keeps a taskbar entry of its own.
// Call it once the native window exists and before it is shown.
void AnnounceX11Dialog(const QWidget& window);

} // namespace qtbackend
