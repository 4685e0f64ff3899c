#pragma once

#include "Win32Api.h"

namespace win32backend
{

// Tab, Shift+Tab, Space and Enter on a form window work as in a dialog: its
// messages go through the dialog manager. That holds in the program's own
// loop and in the loop of any message box open meanwhile, whose messages for
// other windows reach us through a message filter.
class DialogKeys
{
public:
    explicit DialogKeys(ATOM formClass);
    ~DialogKeys();
    DialogKeys(const DialogKeys&) = delete;
    DialogKeys& operator=(const DialogKeys&) = delete;

    // True if the message was for a form window and the dialog manager took it.
    bool Take(MSG& message) noexcept;

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) noexcept;

    ATOM formClass_;
    HHOOK hook_;
    bool taking_ = false; // the dialog manager calls the filter itself
};

} // namespace win32backend
