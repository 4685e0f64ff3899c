#include "Win32Window.h"

#include "Win32Button.h"
#include "forms/EPlatformError.h"

namespace win32backend
{

Win32Window::Win32Window(ATOM windowClass, forms::backend::WindowEvents events)
    : events_(std::move(events))
{
    // The window procedure takes the window at its first message, before this returns.
    if (CreateWindowExW(0, MAKEINTATOM(windowClass), L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                        GetModuleHandleW(nullptr), this) == nullptr)
    {
        throw forms::EPlatformError(forms::Phrase("The window could not be made."));
    }
}

void Win32Window::SetBounds(const forms::Bounds& outer)
{
    window_.SetBounds(outer);
}

void Win32Window::SetCaption(const std::u16string& caption)
{
    window_.SetText(caption);
}

void Win32Window::SetColor(forms::Color color)
{
    background_ = Brush(color);
    // A hidden window is painted whole when it shows.
    if (IsWindowVisible(window_.Get()))
    {
        InvalidateRect(window_.Get(), nullptr, TRUE);
    }
}

void Win32Window::SetFont(const forms::backend::Typeface&)
{
    // The window draws no text of its own; the layer gives its buttons the font.
}

std::unique_ptr<forms::backend::ButtonPeer> Win32Window::MakeButton(std::function<void()> onClick)
{
    return std::make_unique<Win32Button>(window_.Get(), nextId_++, std::move(onClick));
}

void Win32Window::SetTabOrder(const std::vector<forms::backend::ButtonPeer*>& inOrder)
{
    // The dialog manager moves the focus through the controls in their z-order: Tab through
    // all, the arrow keys through a group, which begins at the first and holds them all.
    HWND previous = HWND_TOP;
    for (forms::backend::ButtonPeer* peer : inOrder)
    {
        const HWND button = static_cast<Win32Button*>(peer)->Handle();
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        const LONG_PTR grouped =
            previous == HWND_TOP ? style | WS_GROUP : style & ~static_cast<LONG_PTR>(WS_GROUP);
        if (grouped != style)
        {
            SetWindowLongPtrW(button, GWL_STYLE, grouped);
        }
        // Only a button out of its place moves: each move is a round trip to the window system.
        if (GetWindow(button, GW_HWNDPREV) != (previous == HWND_TOP ? nullptr : previous))
        {
            SetWindowPos(button, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        previous = button;
    }
}

void Win32Window::Show()
{
    ShowWindow(window_.Get(), SW_SHOWNORMAL);
    UpdateWindow(window_.Get());
}

void Win32Window::Close()
{
    SendMessageW(window_.Get(), WM_CLOSE, 0, 0);
}

LRESULT CALLBACK Win32Window::Procedure(HWND hwnd, UINT message, WPARAM wParam,
                                        LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE)
    {
        auto* window =
            static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        window->window_.Take(hwnd, window);
    }
    auto* window = WindowHandle::HolderOf<Win32Window>(hwnd);
    return window == nullptr ? DefWindowProcW(hwnd, message, wParam, lParam)
                             : window->Handle(hwnd, message, wParam, lParam);
}

LRESULT Win32Window::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    switch (message)
    {
    case WM_CLOSE:
        // The window stays until the layer destroys it; closing ends the program's loop.
        ShowWindow(hwnd, SW_HIDE);
        events_.onClosed();
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam != 0)
        {
            if (const Win32Button* button = Win32Button::From(reinterpret_cast<HWND>(lParam)))
            {
                button->Click();
            }
        }
        return 0;
    case WM_NEXTDLGCTL:
    {
        // The dialog manager asks the window to move the focus, as a dialog does itself: to the
        // control given (the arrow keys), or to the next or the previous one in tab order.
        const HWND next = lParam != 0 ? reinterpret_cast<HWND>(wParam)
                                      : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
        if (next != nullptr && IsChild(hwnd, next))
        {
            SetFocus(next);
        }
        return 0;
    }
    case DM_GETDEFID:
        // Enter presses the focused button, as in a dialog.
        if (const HWND focus = GetFocus();
            focus != nullptr && GetParent(focus) == hwnd && Win32Button::From(focus) != nullptr)
        {
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
        {
            const HWND focus = GetFocus();
            focus_ = focus != nullptr && IsChild(hwnd, focus) ? focus : nullptr;
        }
        else
        {
            const HWND restore = focus_ != nullptr && IsWindow(focus_)
                                     ? focus_
                                     : GetNextDlgTabItem(hwnd, nullptr, FALSE);
            if (restore != nullptr)
            {
                SetFocus(restore);
            }
        }
        return 0;
    case WM_ERASEBKGND:
    {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_.Get());
        return 1;
    }
    case WM_CTLCOLORBTN:
        // The corners round a themed button show the window's colour.
        return reinterpret_cast<LRESULT>(background_.Get());
    case WM_DPICHANGED:
    {
        // The layer sizes the window and its buttons from its stored layout;
        // the system's rectangle says where it goes.
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        events_.onDensityChanged(LOWORD(wParam),
                                 {suggested.left, suggested.top, suggested.right - suggested.left,
                                  suggested.bottom - suggested.top});
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace win32backend
