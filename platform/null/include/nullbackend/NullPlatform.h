#pragma once

#include "forms/backend/Backend.h"

#include <memory>

namespace nullbackend
{

// The layer's platform with no window system: it draws nothing, its boxes
// close as soon as they open, its failures go to standard error, and its event
// loop has nothing to wait for, so that the program runs anywhere, headless,
// to its end. The program's resources are built in as data.
std::unique_ptr<forms::backend::Platform> MakeNullPlatform();

} // namespace nullbackend
