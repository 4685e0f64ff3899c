#include "MessageBoxes.h"

#include "WideText.h"

#include <string>

namespace win32backend
{
namespace
{

struct VisibleForm
{
    ATOM formClass;
    HWND found = nullptr;
};

BOOL CALLBACK FindVisibleForm(HWND hwnd, LPARAM lParam) noexcept
{
    auto* search = reinterpret_cast<VisibleForm*>(lParam);
    if (GetClassWord(hwnd, GCW_ATOM) == search->formClass && IsWindowVisible(hwnd))
    {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int ShowWideMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style)
{
    const std::wstring wideText = WideFromCp949(text);
    const std::wstring wideCaption = WideFromCp949(caption);
    return MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), style);
}

void ShowFailure(ATOM formClass, std::string_view title, std::string_view message)
{
    VisibleForm search{formClass};
    EnumThreadWindows(GetCurrentThreadId(), &FindVisibleForm, reinterpret_cast<LPARAM>(&search));
    ShowWideMessageBox(search.found, message, title, MB_OK | MB_ICONERROR | MB_APPLMODAL);
}

} // namespace win32backend
