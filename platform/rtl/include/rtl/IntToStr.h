#pragma once

#include "rtl/Integer.h"
#include "rtl/Text.h"

// Decimal: an optional "-" and the digits, with no grouping and no leading
// zeros or blanks, as printf's "%i" gives.
Text IntToStr(Integer value);
