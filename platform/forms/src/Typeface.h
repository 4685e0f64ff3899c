#pragma once

#include "forms/Graphics.h"
#include "forms/backend/Backend.h"

namespace forms
{

// The typeface a stored font is drawn in, in its stored face: a backend
// chooses what stands in for a face its platform lacks. A cell height is taken
// as the character height: a layout has no face's metrics to tell them apart, and
// for the faces layouts name the two are near enough the same size.
backend::Typeface TypefaceFor(const Font& font);

} // namespace forms
