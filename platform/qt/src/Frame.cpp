#include "Frame.h"

#include <QGuiApplication>
#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace qtbackend
{

std::optional<FrameExtents> DrawnFrameExtents(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || handle == nullptr)
    {
        return std::nullopt;
    }
    const QMargins margins = handle->frameMargins();
    if (margins.isNull())
    {
        return std::nullopt;
    }
    return FrameExtents{margins.left(), margins.right(), margins.top(), margins.bottom()};
}

} // namespace qtbackend
