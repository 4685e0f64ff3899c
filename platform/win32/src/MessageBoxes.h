#pragma once

#include "Win32Api.h"
#include "forms/backend/Backend.h"

#include <string>
#include <string_view>

namespace win32backend
{

// The layer's box, shown by the wide box, so that its texts read right
// whatever the system's ANSI code page is: the one place where a request
// becomes MessageBoxW's style.
void ShowWideMessageBox(const forms::backend::BoxRequest& box);

// A failure's message under the program's name, over the
// program's visible form window, which stays disabled until the box is
// closed; with none visible, in a box of its own.
void ShowFailure(ATOM formClass, const std::wstring& programName, std::u16string_view message);

} // namespace win32backend
