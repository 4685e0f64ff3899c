// MessageBoxA as the window layer shows it: the program's code page 949 bytes
// and style become the backend's neutral request here, and nowhere else.
#include "winapi/MessageBox.h"
#include "forms/Application.h"
#include "forms/backend/Backend.h"
#include "rtl/NoMemory.h"
#include "text/Cp949.h"

namespace
{

std::string_view Bytes(LPCSTR zeroTerminated)
{
    return zeroTerminated == nullptr ? std::string_view() : std::string_view(zeroTerminated);
}

forms::backend::BoxIcon IconFor(UINT style)
{
    using forms::backend::BoxIcon;
    switch (style & winapi::kIconMask)
    {
    case winapi::kIconError:
        return BoxIcon::Error;
    case winapi::kIconQuestion:
        return BoxIcon::Question;
    case winapi::kIconWarning:
        return BoxIcon::Warning;
    case winapi::kIconInformation:
        return BoxIcon::Information;
    default:
        return BoxIcon::None;
    }
}

} // namespace

int winapi::ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    if (Application == nullptr)
    {
        throw Exception("A message box cannot be shown: there is no application object.");
    }
    RaisingNoMemory([&] {
        Application->ShowMessageBox({IconFor(type), forms::backend::BoxButtons::Ok,
                                     text::DecodeCp949(Bytes(caption)),
                                     text::DecodeCp949(Bytes(text)), owner});
    });
    // The box's one button is the only way to close it.
    return kIdOk;
}
