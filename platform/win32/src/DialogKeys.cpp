#include "DialogKeys.h"

namespace win32backend
{
namespace
{

// The filter has no context of its own; there is one backend per program.
DialogKeys* current = nullptr;

// The filter may be shown a copy of the message rather than the message itself.
bool SameMessage(const MSG& a, const MSG& b) noexcept
{
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam &&
           a.lParam == b.lParam && a.time == b.time;
}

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

bool DialogKeys::HandledAsDialogKey(MSG& message) noexcept
{
    if (message.hwnd == nullptr)
    {
        return false;
    }
    for (const Passing* passing = passing_; passing != nullptr; passing = passing->outer)
    {
        if (SameMessage(passing->message, message))
        {
            return false;
        }
    }
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (root == nullptr || GetClassWord(root, GCW_ATOM) != formClass_)
    {
        return false;
    }
    const Passing here{message, passing_};
    passing_ = &here;
    const bool taken = IsDialogMessageW(root, &message) != FALSE;
    passing_ = here.outer;
    return taken;
}

LRESULT CALLBACK DialogKeys::Filter(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    if (code == MSGF_DIALOGBOX && current != nullptr &&
        current->HandledAsDialogKey(*reinterpret_cast<MSG*>(lParam)))
    {
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace win32backend
