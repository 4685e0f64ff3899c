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

} // namespace

int ShowWideMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style)
{
    const std::wstring wideText = WideFromCp949(text);
    const std::wstring wideCaption = WideFromCp949(caption);
    return MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), style);
}

void ShowFailure(ATOM formClass, const std::wstring& programName, std::string_view message)
{
    VisibleForm search{formClass};
    if (formClass != 0)
    {
        EnumThreadWindows(GetCurrentThreadId(), &FindVisibleForm,
                          reinterpret_cast<LPARAM>(&search));
    }
    const std::wstring wideMessage = WideFromCp949(message);
    MessageBoxW(search.found, wideMessage.c_str(), programName.c_str(),
                MB_OK | MB_ICONERROR | MB_APPLMODAL);
}

} // namespace win32backend
