#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <set>

namespace qtbackend
{

// Tells when another X client destroys one of the program's windows (as `xdotool
// windowclose` does), which Qt never notices: the window is gone from the screen while Qt
// still holds it. What Qt then asks of the window that is no more fails, and those errors are
// answered here too, since nothing is wrong with the program.
class X11WindowLoss final : public QAbstractNativeEventFilter
{
public:
    X11WindowLoss();
    ~X11WindowLoss() override;
    X11WindowLoss(const X11WindowLoss&) = delete;
    X11WindowLoss& operator=(const X11WindowLoss&) = delete;

    // onLost runs from the event loop once the window is destroyed from outside, unless the
    // widget is gone by then. StopWatching before the widget goes.
    void Watch(QWidget& window, std::function<void()> onLost);
    void StopWatching(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Watched
    {
        QPointer<QWidget> widget;
        std::function<void()> onLost;
    };
    std::map<unsigned int, Watched> watched_; // by X window id
    std::set<unsigned int> lost_;
};

} // namespace qtbackend
