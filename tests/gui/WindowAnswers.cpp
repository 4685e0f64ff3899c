#include "WindowAnswers.h"

#include <QEvent>
#include <QObject>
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

bool Answers(QWidget& window)
{
    PressSeen filter;
    window.installEventFilter(&filter);
    // The bottom-right corner: the layout puts nothing there.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(window.width() - 4, window.height() - 4));
    window.removeEventFilter(&filter);
    return filter.seen;
}
