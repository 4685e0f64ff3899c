#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

namespace winbench
{

struct Settings
{
    // No change on screen for this long means drawing is done.
    std::chrono::milliseconds quiet{300};
    // Bound on every wait, so that a program that never gets there fails the run instead of
    // hanging it.
    std::chrono::milliseconds timeout{20000};
};

// One start of a program, as a user meets it: milliseconds from its start, then from the press
// on Button1, and its working set.
struct Figures
{
    double shown = 0;       // the main window visible
    double firstPixels = 0; // the first change on screen where it opens
    double drawn = 0;       // the last change there before the screen stood still
    double boxShown = 0;
    double boxDrawn = 0;
    double againDrawn = 0; // the same press once more, after its first box was closed
    double workingSetDrawnMiB = 0;
    double workingSetBoxMiB = 0; // with the first box drawn
    double peakWorkingSetMiB = 0;
    double betweenReads = 0; // how often the screen was read while the window was drawn
};

// Where a program's box opens: found by its first press, which is not timed, and watched from
// before the press in every later one.
using BoxArea = std::optional<RECT>;

// Starts the program, measures it, closes it and checks that it ended with 0. Throws
// std::runtime_error saying what did not happen.
Figures MeasureOnce(const std::wstring& program, const Settings& settings, BoxArea& boxArea);

} // namespace winbench
