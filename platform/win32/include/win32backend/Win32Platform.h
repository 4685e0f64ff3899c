#pragma once

#include "forms/backend/Backend.h"

#include <memory>

namespace win32backend
{

// The layer's platform on USER32 and GDI: the program's resources are the
// executable's own, and a failure always has a screen to be shown on.
std::unique_ptr<forms::backend::Platform> MakeWin32Platform();

} // namespace win32backend
