#pragma once

#include "Frame.h"
#include "forms/Phrase.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace qtbackend
{

// What the peers need of the window system beneath Qt that Qt does not give them: the frame a
// window manager puts around a window, which is known only as it maps it; a box announced as a
// dialog; and windows that another client destroys. Only X11 has these, in x11/; on Wayland
// and on Qt's other platforms this base stands in and does nothing.
class NativeDesktop
{
public:
    NativeDesktop() = default;
    virtual ~NativeDesktop() = default;
    NativeDesktop(const NativeDesktop&) = delete;
    NativeDesktop& operator=(const NativeDesktop&) = delete;

    // Asks for the frame of `window`, made but not yet shown, without waiting for the answer.
    virtual void AskForFrame(QWidget& window);
    // The frame of `window` as the window system has set it, if it has yet.
    virtual std::optional<FrameExtents> FrameNow(QWidget& window);
    // onKnown runs once, from the event loop, when the frame of `window` is next set, unless
    // the window is gone by then.
    virtual void WhenFrameKnown(QWidget& window, std::function<void(const FrameExtents&)> onKnown);
    // Places `window` so that its frame, as the window system has set it so far, fills `outer`
    // in the screen's own pixels, which the toolkit's own may not reach at every density.
    // False where the window system places no window so (Wayland lets no program place one).
    virtual bool PlaceInScreenPixels(QWidget& window, const QRect& outer);

    // Announces a window without an owner as a dialog, one that can be moved and closed but
    // not resized, minimised or maximised. Call it once the native window exists and before
    // it is shown.
    virtual void AnnounceAsDialog(const QWidget& window);

    // onLost runs from the event loop once another client destroys `window`, unless the
    // widget is gone by then. StopWatching before the widget goes.
    virtual void Watch(QWidget& window, std::function<void()> onLost);
    virtual void StopWatching(const QWidget& window);
};

// The window system Qt has started on, once the application exists: X11's where Qt runs on
// xcb and the program is built with X11, the base otherwise.
std::unique_ptr<NativeDesktop> StartNativeDesktop();

// Held open while it lives: the display of the window system that Qt is about to start on,
// reached before Qt connects, where the window system needs it so (an X server whose last
// client leaves resets itself and refuses the next connection while it does).
class DisplayHold
{
public:
    DisplayHold() = default;
    virtual ~DisplayHold() = default;
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;
};

// Before Qt starts on the platform `platform` names (as QT_QPA_PLATFORM does; empty where Qt
// chooses it): why Qt could not reach the display beneath it, or nothing if Qt may try. The
// display reached is held in `held`. Only X11's display is reached so, in x11/; another
// platform, and every platform in a build without X11, answers for itself as Qt starts.
std::optional<forms::Phrase> ReachDisplay(std::string_view platform,
                                          std::unique_ptr<DisplayHold>& held);

} // namespace qtbackend
