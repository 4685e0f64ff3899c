#include "WindowTakesInput.h"

#include "UserClick.h"

#include <QEvent>
#include <QObject>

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
    // At the bottom-right corner, where the layout puts nothing.
    UserClick(window, QPoint(window.width() - 4, window.height() - 4));
    window.removeEventFilter(&filter);
    return filter.seen;
}
