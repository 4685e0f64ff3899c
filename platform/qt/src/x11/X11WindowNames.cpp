#include "X11WindowNames.h"

#include "X11Connection.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace qtbackend
{
namespace
{

void WriteUtf8Name(xcb_connection_t* connection, const QWidget& window)
{
    const QByteArray name = window.windowTitle().toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.windowHandle()->winId()), XCB_ATOM_WM_NAME,
                        InternAtom(connection, "UTF8_STRING"), 8,
                        static_cast<std::uint32_t>(name.size()), name.constData());
    xcb_flush(connection);
}

} // namespace

X11WindowNames::X11WindowNames()
{
    qApp->installEventFilter(this);
}

X11WindowNames::~X11WindowNames()
{
    qApp->removeEventFilter(this);
}

bool X11WindowNames::eventFilter(QObject* watched, QEvent* event)
{
    // Qt writes the name when it makes the native window, just before showing it, and
    // whenever the title changes: each time, this writes it again after Qt.
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::WindowTitleChange)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        xcb_connection_t* connection = X11Connection();
        if (widget != nullptr && widget->isWindow() && widget->windowHandle() != nullptr &&
            widget->testAttribute(Qt::WA_WState_Created) && connection != nullptr)
        {
            WriteUtf8Name(connection, *widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qtbackend
