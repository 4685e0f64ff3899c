#pragma once

#include "geometry/Geometry.h"
#include "processes/Poll.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench
{

using geometry::Point;
using geometry::Rect;
using processes::Clock;
using processes::milliseconds;

// A top-level window as the user sees it: on screen from the moment its window manager frame
// (or the window itself, with no frame) was mapped.
struct ShownWindow
{
    unsigned long client = 0; // the program's own window
    unsigned long top = 0;    // the frame around it, or the client itself
    std::string title;
    Clock::time_point mappedAt;
    Rect clientArea; // in root coordinates
    Rect outerArea;  // the frame included
    bool gone = false;
};

// Pixels changed on screen, as the server's DAMAGE extension reports them.
struct ScreenChange
{
    Clock::time_point at;
    Rect area; // in root coordinates
};

// Watches one X display from outside, as a camera on the screen would: which windows are shown
// with which titles, and when and where pixels change. Every event is stamped with the time
// this process read it, which on a local server is within a fraction of a millisecond of when
// it happened. Input goes in through XTEST, as from a real mouse and keyboard.
class ScreenWatch
{
public:
    explicit ScreenWatch(const std::string& displayName);
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // Reads what the server has sent until the deadline; returns early once `done` holds.
    template <class Condition>
    bool PumpUntil(Clock::time_point deadline, Condition&& done)
    {
        for (;;)
        {
            if (done())
            {
                return true;
            }
            if (Clock::now() >= deadline || !PumpOnce(deadline))
            {
                return done();
            }
        }
    }

    // The first shown window with this title, if one has been shown since `since`.
    const ShownWindow* Shown(std::string_view title, Clock::time_point since) const;
    // Waits for it; throws std::runtime_error naming what was awaited if it does not come.
    const ShownWindow& WaitShown(std::string_view title, Clock::time_point since,
                                 milliseconds timeout);

    // Waits until nothing on screen has changed for `quiet`, then returns the time of the last
    // change that touched the area since `since` (or nothing if none did).
    std::optional<Clock::time_point> WaitQuiet(const Rect& area, Clock::time_point since,
                                               milliseconds quiet, milliseconds timeout);
    // Waits until nothing on screen has changed for `quiet`, whether anything changed or not.
    void Settle(milliseconds quiet, milliseconds timeout);
    // The first change inside the area since `since`.
    std::optional<Clock::time_point> FirstDamage(const Rect& area, Clock::time_point since) const;

    // Whether the keyboard focus is on this client window or inside it.
    bool HasFocus(unsigned long client);
    void WaitFocus(unsigned long client, milliseconds timeout);
    void WaitGone(const ShownWindow& window, milliseconds timeout);

    // Asks the window to close, as its frame's close button does (WM_DELETE_WINDOW).
    void RequestClose(unsigned long client);

    void MovePointer(Point rootPoint);
    void Click(); // press and release of the left mouse button, sent together
    enum class Key
    {
        Return,
        Space,
    };
    void PressKey(Key key);

    // Forgets what has been seen so far, so that a long run does not grow this process.
    void ForgetHistory();
    // Waits for the server to answer everything sent so far, then forgets what came before:
    // what the desktop's own start-up drew is not the program's.
    void StartAfresh();

private:
    // Waits for events until the deadline and reads all that came; false if the wait ran out.
    bool PumpOnce(Clock::time_point deadline);

    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace bench
