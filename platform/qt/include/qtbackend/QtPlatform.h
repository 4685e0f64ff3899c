#pragma once

#include "forms/backend/Backend.h"

#include <memory>

namespace qtbackend
{

// The layer's platform on Qt 6 Widgets, for the Linux desktop: its window
// system starts with a QApplication, and the program's resources are built
// in as data.
std::unique_ptr<forms::backend::Platform> MakeQtPlatform();

} // namespace qtbackend
