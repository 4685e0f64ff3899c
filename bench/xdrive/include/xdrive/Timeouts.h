#pragma once

#include "xdrive/Poll.h"

namespace xdrive
{

// How long whoever drives the program, the end-to-end tests and the tour alike, waits for each
// thing. Far above what the program needs even under sanitizers on a busy machine: they only
// turn a hang into a failure that says what was awaited.
inline constexpr milliseconds kDesktopStartTimeout{15000}; // each of Xvfb and openbox
inline constexpr milliseconds kStartTimeout{20000};        // the program's first window
inline constexpr milliseconds kStepTimeout{10000}; // a box to open or go, the focus, a picture
inline constexpr milliseconds kExitTimeout{10000}; // the program to end once asked

} // namespace xdrive
