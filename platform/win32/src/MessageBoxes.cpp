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

UINT IconStyle(forms::backend::BoxIcon icon)
{
    using forms::backend::BoxIcon;
    switch (icon)
    {
    case BoxIcon::Error:
        return MB_ICONERROR;
    case BoxIcon::Question:
        return MB_ICONQUESTION;
    case BoxIcon::Warning:
        return MB_ICONWARNING;
    case BoxIcon::Information:
        return MB_ICONINFORMATION;
    case BoxIcon::None:
        break;
    }
    return 0;
}

UINT ButtonsStyle(forms::backend::BoxButtons buttons)
{
    switch (buttons)
    {
    case forms::backend::BoxButtons::Ok:
        break;
    }
    return MB_OK;
}

} // namespace

void ShowWideMessageBox(const forms::backend::BoxRequest& box)
{
    const std::wstring text = Wide(box.text);
    const std::wstring caption = Wide(box.caption);
    MessageBoxW(box.owner, text.c_str(), caption.c_str(),
                ButtonsStyle(box.buttons) | IconStyle(box.icon));
}

void ShowFailure(ATOM formClass, const std::wstring& programName, std::u16string_view message)
{
    VisibleForm search{formClass};
    if (formClass != 0)
    {
        EnumThreadWindows(GetCurrentThreadId(), &FindVisibleForm,
                          reinterpret_cast<LPARAM>(&search));
    }
    ShowWideMessageBox({forms::backend::BoxIcon::Error, forms::backend::BoxButtons::Ok,
                        std::u16string(programName.begin(), programName.end()),
                        std::u16string(message), search.found});
}

} // namespace win32backend
