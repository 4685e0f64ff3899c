#include "FirstDrawing.h"

#include <QEvent>
#include <QTimer>

#include <chrono>
#include <utility>

namespace qtbackend
{
namespace
{

// Long enough for a window manager to answer the map (its frame, a move, the focus and the
// repaints they bring), short beside the time a user takes to reach for a button.
constexpr std::chrono::milliseconds kIdle{100};

// Owned by the window: it goes with it, or once it has run.
class FirstDrawingWatch final : public QObject
{
public:
    FirstDrawingWatch(QWidget& window, std::function<void()> beforeDrawing,
                      std::function<void()> onceIdle)
        : QObject(&window), beforeDrawing_(std::move(beforeDrawing)), onceIdle_(std::move(onceIdle))
    {
        idle_.setSingleShot(true);
        idle_.setInterval(kIdle);
        QObject::connect(&idle_, &QTimer::timeout, this, [this, &window] {
            window.removeEventFilter(this);
            deleteLater();
            onceIdle_();
        });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (beforeDrawing_ && event->type() == QEvent::Paint)
        {
            std::exchange(beforeDrawing_, nullptr)();
        }
        // Any event the window gets once it is drawn means that it is not idle yet.
        if (!beforeDrawing_)
        {
            idle_.start();
        }
        return false;
    }

private:
    std::function<void()> beforeDrawing_;
    std::function<void()> onceIdle_;
    QTimer idle_;
};

} // namespace

void OnFirstDrawing(QWidget& window, std::function<void()> beforeDrawing,
                    std::function<void()> onceIdle)
{
    new FirstDrawingWatch(window, std::move(beforeDrawing), std::move(onceIdle));
}

} // namespace qtbackend
