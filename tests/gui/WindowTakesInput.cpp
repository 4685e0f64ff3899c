#include "WindowTakesInput.h"

#include <QEvent>
#include <QObject>
#include <QWindow>
#include <QtTest/QTest>

namespace
{

class PressSeen : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
        {
            seen = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool TakesInput(QWidget& window)
{
    PressSeen filter;
    window.installEventFilter(&filter);
    // Through the window system's window, as a real click comes, so that a modal box
    // blocks it as it would a real one; at the bottom-right corner, where the layout puts
    // nothing.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      QPoint(window.width() - 4, window.height() - 4));
    window.removeEventFilter(&filter);
    return filter.seen;
}
