#include "X11WindowLoss.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace qtbackend
{

X11WindowLoss::X11WindowLoss()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowLoss::~X11WindowLoss()
{
    if (QCoreApplication::instance() != nullptr)
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void X11WindowLoss::Watch(QWidget& window, std::function<void()> onLost)
{
    watched_[static_cast<unsigned int>(window.winId())] = {&window, std::move(onLost)};
}

void X11WindowLoss::StopWatching(const QWidget& window)
{
    if (window.testAttribute(Qt::WA_WState_Created))
    {
        watched_.erase(static_cast<unsigned int>(window.winId()));
    }
}

bool X11WindowLoss::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
    {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto kind = static_cast<unsigned int>(event->response_type & 0x7FU);
    if (kind == 0)
    {
        // An error: one about a window that is gone from outside is expected.
        const auto* error = static_cast<const xcb_generic_error_t*>(message);
        return lost_.contains(error->resource_id);
    }
    if (kind != XCB_DESTROY_NOTIFY)
    {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    const auto found = watched_.find(destroyed->window);
    if (found == watched_.end())
    {
        return false;
    }
    lost_.insert(destroyed->window);
    // Not from inside Qt's handling of an X event: the layer may end the loop from there.
    if (found->second.widget)
    {
        QTimer::singleShot(0, found->second.widget.data(), std::move(found->second.onLost));
    }
    watched_.erase(found);
    return false;
}

} // namespace qtbackend
