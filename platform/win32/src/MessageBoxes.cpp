#include "MessageBoxes.h"

#include "WideText.h"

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

void ShowWide(HWND owner, const std::u16string& caption, const std::u16string& text, UINT style)
{
    const std::wstring wideText = Wide(text);
    const std::wstring wideCaption = Wide(caption);
    MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), style);
}

} // namespace

void ShowWideMessageBox(const forms::backend::BoxRequest& box)
{
    ShowWide(nullptr, box.caption, box.text, MB_OK | MB_ICONWARNING);
}

void ShowFailure(ATOM formClass, const std::wstring& programName, std::u16string_view message)
{
    VisibleForm search{formClass};
    if (formClass != 0)
    {
        EnumThreadWindows(GetCurrentThreadId(), &FindVisibleForm,
                          reinterpret_cast<LPARAM>(&search));
    }
    ShowWide(search.found, std::u16string(programName.begin(), programName.end()),
             std::u16string(message), MB_OK | MB_ICONERROR);
}

} // namespace win32backend
