#include "Measure.h"

#include "ScreenArea.h"
#include "expected/Program.h"
#include "winprogram/StartedProgram.h"
#include "winprogram/WindowFacts.h"

#include <psapi.h>

#include <algorithm>
#include <stdexcept>

namespace winbench
{
namespace
{

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::wstring Wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

using winprogram::ScreenRect;
using winprogram::StartedProgram;

// The program's visible top-level window titled so: a message box owned by no window when
// `box`, any other window when not; null if there is none.
HWND VisibleWindow(const StartedProgram& program, const std::wstring& title, bool box)
{
    for (HWND window : program.VisibleWindows())
    {
        const bool isBox = winprogram::ClassName(window) == winprogram::kBoxClass &&
                           GetWindow(window, GW_OWNER) == nullptr;
        if (isBox == box && winprogram::WindowText(window) == title)
        {
            return window;
        }
    }
    return nullptr;
}

PROCESS_MEMORY_COUNTERS MemoryOf(const StartedProgram& program)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(program.Process(), &counters, sizeof counters))
    {
        throw std::runtime_error("the program's working set cannot be read");
    }
    return counters;
}

double MiB(SIZE_T bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// What reading an area until it stood still saw.
struct Watched
{
    Clock::time_point readyAt;
    std::optional<Clock::time_point> firstChange;
    std::optional<Clock::time_point> lastChange;
    double betweenReads = 0;
};

// A `ready` for an area that is ready at once: the watch only waits for it to stand still.
bool AtOnce(Clock::time_point)
{
    return true;
}

// Reads the area until `ready` has held and nothing in the area has changed for the quiet
// interval since it did, or since the last change. Each change is stamped with the time its
// read began. `ready` is asked with the time until it holds, and then no more.
template <class Ready>
Watched WatchUntilQuiet(ScreenArea& area, Ready&& ready, const Settings& settings,
                        const std::string& what)
{
    Watched seen;
    bool isReady = false;
    const auto start = Clock::now();
    const auto deadline = start + settings.timeout;
    long reads = 0;
    for (;;)
    {
        const auto now = Clock::now();
        if (area.Changed())
        {
            seen.firstChange = seen.firstChange.value_or(now);
            seen.lastChange = now;
        }
        ++reads;
        if (!isReady && ready(now))
        {
            isReady = true;
            seen.readyAt = now;
        }
        if (isReady &&
            now - std::max(seen.readyAt, seen.lastChange.value_or(seen.readyAt)) >= settings.quiet)
        {
            seen.betweenReads = Milliseconds(start, now) / static_cast<double>(reads);
            return seen;
        }
        if (now > deadline)
        {
            throw std::runtime_error(isReady ? what + " never stood still"
                                             : what + " did not come");
        }
        Sleep(1);
    }
}

const std::wstring kMainTitle = Wide(expected::kMainTitleUtf16);
const std::wstring kButton1Caption = Wide(expected::kButton1.captionUtf16);
const std::wstring kBoxTitle = Wide(expected::kButton1.boxTitleUtf16);

// A click on Button1 and its box: milliseconds from the click.
struct Press
{
    HWND box = nullptr;
    double shown = 0;
    double drawn = 0;
};

Press PressAndWatchBox(const StartedProgram& program, HWND button, const Settings& settings,
                       BoxArea& boxArea)
{
    std::optional<ScreenArea> area;
    if (boxArea)
    {
        area.emplace(*boxArea);
    }
    HWND box = nullptr;
    const auto findBox = [&](Clock::time_point) {
        box = VisibleWindow(program, kBoxTitle, true);
        return box != nullptr;
    };
    const auto pressed = Clock::now();
    PostMessageW(button, BM_CLICK, 0, 0);
    if (!area)
    {
        // Only the box's place is learnt here: it is not timed.
        const auto deadline = pressed + settings.timeout;
        while (!findBox(Clock::now()))
        {
            if (Clock::now() > deadline)
            {
                throw std::runtime_error("the box did not come");
            }
            Sleep(1);
        }
        boxArea = ScreenRect(box);
        area.emplace(*boxArea);
        WatchUntilQuiet(*area, findBox, settings, "the box");
        return {box, 0, 0};
    }
    const Watched seen = WatchUntilQuiet(*area, findBox, settings, "the box");
    if (const RECT at = ScreenRect(box); !EqualRect(&at, &*boxArea))
    {
        throw std::runtime_error("the box opened at " + Describe(at) + ", not at " +
                                 Describe(*boxArea) + " as before");
    }
    if (!seen.lastChange)
    {
        throw std::runtime_error("the box was shown but nothing was drawn where it is");
    }
    return {box, Milliseconds(pressed, seen.readyAt), Milliseconds(pressed, *seen.lastChange)};
}

void CloseBox(HWND box, ScreenArea& mainArea, const Settings& settings)
{
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    const auto deadline = Clock::now() + settings.timeout;
    while (IsWindow(box))
    {
        if (Clock::now() > deadline)
        {
            throw std::runtime_error("the box did not close on OK");
        }
        Sleep(1);
    }
    // Whatever the main window draws as it gets the focus back is not the next press's.
    WatchUntilQuiet(mainArea, AtOnce, settings, "the main window");
}

} // namespace

Figures MeasureOnce(const std::wstring& path, const Settings& settings, BoxArea& boxArea)
{
    const auto& stored = expected::kMainWindowArea;
    const RECT mainRect{stored.x, stored.y, stored.x + stored.width, stored.y + stored.height};
    ScreenArea mainArea(mainRect);
    // What the desktop still draws where the program before ended is not this program's.
    WatchUntilQuiet(mainArea, AtOnce, settings, "the desktop");

    const auto start = Clock::now();
    const StartedProgram program(path);
    HWND main = nullptr;
    const Watched started = WatchUntilQuiet(
        mainArea,
        [&](Clock::time_point) {
            main = VisibleWindow(program, kMainTitle, false);
            return main != nullptr;
        },
        settings, "the main window");
    if (const RECT at = ScreenRect(main); !EqualRect(&at, &mainRect))
    {
        throw std::runtime_error("the main window opened at " + Describe(at) + ", not at " +
                                 Describe(mainRect));
    }
    if (!started.lastChange)
    {
        throw std::runtime_error("the main window was shown but nothing was drawn where it is");
    }
    Figures figures;
    figures.shown = Milliseconds(start, started.readyAt);
    figures.firstPixels = Milliseconds(start, *started.firstChange);
    figures.drawn = Milliseconds(start, *started.lastChange);
    figures.betweenReads = started.betweenReads;
    figures.workingSetDrawnMiB = MiB(MemoryOf(program).WorkingSetSize);

    const HWND button1 = FindWindowExW(main, nullptr, nullptr, kButton1Caption.c_str());
    if (button1 == nullptr)
    {
        throw std::runtime_error("the main window has no button captioned as Button1");
    }
    const Press first = PressAndWatchBox(program, button1, settings, boxArea);
    figures.boxShown = first.shown;
    figures.boxDrawn = first.drawn;
    figures.workingSetBoxMiB = MiB(MemoryOf(program).WorkingSetSize);
    CloseBox(first.box, mainArea, settings);

    const Press again = PressAndWatchBox(program, button1, settings, boxArea);
    figures.againDrawn = again.drawn;
    CloseBox(again.box, mainArea, settings);
    figures.peakWorkingSetMiB = MiB(MemoryOf(program).PeakWorkingSetSize);

    PostMessageW(main, WM_CLOSE, 0, 0);
    const auto exit = program.WaitForExit(static_cast<DWORD>(settings.timeout.count()));
    if (!exit)
    {
        throw std::runtime_error("the program did not end when its window was closed");
    }
    if (*exit != 0)
    {
        throw std::runtime_error("the program ended with exit code " + std::to_string(*exit));
    }
    return figures;
}

} // namespace winbench
