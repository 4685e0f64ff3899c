// MessageBoxA as the window layer shows it: the program's code page 949 bytes
// become the backend's request here, and nowhere else.
#include "forms/MessageBox.h"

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

// The style as the system's documentation writes it: 0x followed by eight hex digits.
Text StyleText(UINT style)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char written[] = "0x00000000";
    for (int digit = 9; digit >= 2; --digit)
    {
        written[digit] = kDigits[style & 0xFU];
        style >>= 4U;
    }
    return Text(written);
}

} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    if (type != (MB_OK | MB_ICONWARNING))
    {
        throw Exception(Text("MessageBoxA cannot show the style ") + StyleText(type) +
                        ": it shows MB_OK | MB_ICONWARNING (" + StyleText(MB_OK | MB_ICONWARNING) +
                        ") alone.");
    }
    if (owner != nullptr)
    {
        throw Exception("MessageBoxA cannot show a box owned by a window: it shows boxes "
                        "with no owner alone.");
    }
    if (Application == nullptr)
    {
        throw Exception("A message box cannot be shown: there is no application object.");
    }
    RaisingNoMemory([&] {
        Application->ShowMessageBox(
            {text::DecodeCp949(Bytes(caption)), text::DecodeCp949(Bytes(text))});
    });
    return 1;
}
