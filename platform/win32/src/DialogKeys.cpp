#include "DialogKeys.h"

namespace win32backend
{
namespace
{

// The filter has no context of its own; there is one backend per program.
DialogKeys* current = nullptr;

} // namespace

DialogKeys::DialogKeys(ATOM formClass)
    : formClass_(formClass),
      hook_(SetWindowsHookExW(WH_MSGFILTER, &DialogKeys::Filter, nullptr, GetCurrentThreadId()))
{
    current = this;
}

DialogKeys::~DialogKeys()
{
    if (hook_ != nullptr)
    {
        UnhookWindowsHookEx(hook_);
    }
    current = nullptr;
}

bool DialogKeys::Take(MSG& message) noexcept
{
    if (taking_ || message.hwnd == nullptr)
    {
        return false;
    }
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (root == nullptr || GetClassWord(root, GCW_ATOM) != formClass_)
    {
        return false;
    }
    taking_ = true;
    const bool taken = IsDialogMessageW(root, &message) != FALSE;
    taking_ = false;
    return taken;
}

LRESULT CALLBACK DialogKeys::Filter(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    if (code == MSGF_DIALOGBOX && current != nullptr &&
        current->Take(*reinterpret_cast<MSG*>(lParam)))
    {
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace win32backend
