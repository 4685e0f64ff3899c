#pragma once

#include "rtl/AnsiString.h"
#include "rtl/Integer.h"

// Decimal: an optional "-" and the digits, with no grouping and no leading
// zeros or blanks, as printf's "%i" gives.
AnsiString IntToStr(Integer value);
