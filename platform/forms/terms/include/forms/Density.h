#pragma once

namespace forms
{

// The layer's one rule for density: a size stored at fromPixelsPerInch, as it
// is at toPixelsPerInch. value * to / from, rounded half away from zero (as
// negative font heights need), so that scaling back to the stored density
// always gives the stored value again.
int ScaledToDensity(int value, int toPixelsPerInch, int fromPixelsPerInch);

} // namespace forms
