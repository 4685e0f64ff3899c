#pragma once

#include "winapi/Types.h"

// The program's own spellings of the message box's styles and answers, and the
// call itself. USER32's header declares the same names for the system's box:
// a file that sees both would reach the system's ANSI box and skip the window
// layer, so the two refuse to meet, in either order.
#ifdef _WINUSER_
#error "winapi/MessageBox.h and <windows.h> both declare MessageBoxA: include one of them"
#endif

// Under names of our own, for the window layer.
namespace winapi
{
inline constexpr UINT kOk = 0x00000000U;
inline constexpr UINT kIconError = 0x00000010U;
inline constexpr UINT kIconQuestion = 0x00000020U;
inline constexpr UINT kIconWarning = 0x00000030U;
inline constexpr UINT kIconInformation = 0x00000040U;
inline constexpr UINT kIconMask = 0x000000F0U;
inline constexpr int kIdOk = 1;

// The window layer's message box (platform/forms defines it): shows text and
// caption, both zero-terminated code page 949 bytes, and returns once the box
// is closed. A null owner leaves every other window usable.
int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
} // namespace winapi

inline constexpr UINT MB_OK = winapi::kOk;
inline constexpr UINT MB_ICONERROR = winapi::kIconError;
inline constexpr UINT MB_ICONQUESTION = winapi::kIconQuestion;
inline constexpr UINT MB_ICONWARNING = winapi::kIconWarning;
inline constexpr UINT MB_ICONINFORMATION = winapi::kIconInformation;
inline constexpr UINT MB_ICONMASK = winapi::kIconMask;
inline constexpr int IDOK = winapi::kIdOk;

// Defined here, with C++ linkage: <windows.h> included after this header
// declares it again as USER32's C function, which does not compile.
inline int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return winapi::ShowMessageBox(owner, text, caption, type);
}
