#pragma once

#include "xdrive/Poll.h"

namespace e2e
{

// Bounds on each wait, far above what the program needs even under sanitizers on a busy
// machine; they only turn a hang into a failure that says what was awaited.
inline constexpr xdrive::milliseconds kStartTimeout{20000};
inline constexpr xdrive::milliseconds kStepTimeout{10000};
inline constexpr xdrive::milliseconds kExitTimeout{10000};

} // namespace e2e
