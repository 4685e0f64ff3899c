#include "winapi/MessageBox.h"

#include "rtl/Exception.h"
#include "winapi/MessageBoxPresenter.h"

#include <utility>

namespace
{

winapi::MessageBoxPresenter& CurrentPresenter()
{
    static winapi::MessageBoxPresenter presenter;
    return presenter;
}

std::string_view Bytes(LPCSTR zeroTerminated)
{
    return zeroTerminated == nullptr ? std::string_view() : std::string_view(zeroTerminated);
}

} // namespace

winapi::MessageBoxPresenter winapi::SetMessageBoxPresenter(MessageBoxPresenter presenter)
{
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    // A copy, so that a box still open keeps its presenter even if a nested
    // call replaces the current one.
    const winapi::MessageBoxPresenter presenter = CurrentPresenter();
    if (!presenter)
    {
        throw Exception("A message box cannot be shown: no window system has been started.");
    }
    return presenter({owner, Bytes(text), Bytes(caption), type});
}
