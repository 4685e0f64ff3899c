// The floor under the Windows program: the same window, buttons and warning box written
// directly on USER32 and GDI, with nothing between the system and what is shown. What the
// program takes beyond this is what its layers cost.
#include "expected/Program.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>

namespace
{

// The font the layout gives the window's buttons, at 96 pixels per inch.
constexpr int kFontHeight = -12;
constexpr const wchar_t* kFontFace = L"\uAD74\uB9BC"; // 굴림

constexpr int kFirstButtonId = 100;

std::wstring Wide(std::u16string_view text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "wide strings are UTF-16 on Windows");
    std::wstring wide(text.begin(), text.end());
    // The program breaks a box's lines with carriage returns alone.
    std::replace(wide.begin(), wide.end(), L'\n', L'\r');
    return wide;
}

struct FloorWindow
{
    std::array<HWND, expected::kButtons.size()> buttons{};
    HFONT font = nullptr;
};

FloorWindow floorWindow;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
        {
            const auto index = static_cast<std::size_t>(LOWORD(wParam) - kFirstButtonId);
            if (index < expected::kButtons.size())
            {
                const auto& button = expected::kButtons[index];
                MessageBoxW(nullptr, Wide(button.boxTextUtf16).c_str(),
                            Wide(button.boxTitleUtf16).c_str(), MB_OK | MB_ICONWARNING);
            }
        }
        return 0;
    case WM_ACTIVATE:
        // The first button has the focus whenever the window is active.
        if (LOWORD(wParam) != WA_INACTIVE)
        {
            SetFocus(floorWindow.buttons.front());
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HICON MainIcon(HINSTANCE instance, int sizeMetric)
{
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(
        LoadImageW(instance, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = MainIcon(instance, SM_CXICON);
    windowClass.hIconSm = MainIcon(instance, SM_CXSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"win32-floor";
    if (RegisterClassExW(&windowClass) == 0)
    {
        return 1;
    }

    const auto& area = expected::kMainWindowArea;
    const HWND window = CreateWindowExW(
        0, windowClass.lpszClassName, Wide(expected::kMainTitleUtf16).c_str(), WS_OVERLAPPEDWINDOW,
        area.x, area.y, area.width, area.height, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
    {
        return 1;
    }
    floorWindow.font = CreateFontW(kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kFontFace);
    for (std::size_t i = 0; i < expected::kButtons.size(); ++i)
    {
        const auto& button = expected::kButtons[i];
        floorWindow.buttons[i] = CreateWindowExW(
            0, L"BUTTON", Wide(button.captionUtf16).c_str(),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, button.area.x, button.area.y,
            button.area.width, button.area.height, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + static_cast<int>(i))),
            instance, nullptr);
        SendMessageW(floorWindow.buttons[i], WM_SETFONT, reinterpret_cast<WPARAM>(floorWindow.font),
                     FALSE);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        if (!IsDialogMessageW(window, &message))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DeleteObject(floorWindow.font);
    return static_cast<int>(message.wParam);
}
