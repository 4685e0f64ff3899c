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
    bool HandledAsDialogKey(MSG& message) noexcept;

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) noexcept;

    // The messages handed to the dialog manager and not yet back, innermost
    // first. It shows each to the filter before anything else, and that one
    // is its own to handle; while it dispatches one, a box's loop may run
    // within, whose messages are new.
    struct Passing
    {
        const MSG& message;
        const Passing* outer;
    };

    ATOM formClass_;
    HHOOK hook_;
    const Passing* passing_ = nullptr;
};

} // namespace win32backend
