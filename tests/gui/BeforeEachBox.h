#pragma once

#include "forms/backend/Backend.h"

#include <functional>
#include <memory>

// The Qt platform, with a step of the test's own as each message box reaches
// it, after the layer has made the request and before Qt makes the box.
std::unique_ptr<forms::backend::Platform> QtPlatformWithBoxStep();

// Puts step in place for the boxes shown from now on, and returns the one it
// replaces; an empty one does nothing.
std::function<void()> SetBeforeEachBox(std::function<void()> step);
