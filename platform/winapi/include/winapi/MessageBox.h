#pragma once

#include "winapi/Types.h"

// The message box's styles and answers, under names of our own for the window
// layer and its backends, which may also see the system's headers.
namespace winapi
{
inline constexpr UINT kOk = 0x00000000U;
inline constexpr UINT kIconError = 0x00000010U;
inline constexpr UINT kIconQuestion = 0x00000020U;
inline constexpr UINT kIconWarning = 0x00000030U;
inline constexpr UINT kIconInformation = 0x00000040U;
inline constexpr UINT kIconMask = 0x000000F0U;
inline constexpr int kIdOk = 1;
} // namespace winapi

// The program's own spellings. Where <windows.h> came first these are its
// macros, with the same values, and the system's MessageBoxA is the one declared.
#ifndef MB_OK
inline constexpr UINT MB_OK = winapi::kOk;
#endif
#ifndef MB_ICONERROR
inline constexpr UINT MB_ICONERROR = winapi::kIconError;
#endif
#ifndef MB_ICONQUESTION
inline constexpr UINT MB_ICONQUESTION = winapi::kIconQuestion;
#endif
#ifndef MB_ICONWARNING
inline constexpr UINT MB_ICONWARNING = winapi::kIconWarning;
#endif
#ifndef MB_ICONINFORMATION
inline constexpr UINT MB_ICONINFORMATION = winapi::kIconInformation;
#endif
#ifndef MB_ICONMASK
inline constexpr UINT MB_ICONMASK = winapi::kIconMask;
#endif
#ifndef IDOK
inline constexpr int IDOK = winapi::kIdOk;
#endif

#ifndef _WINUSER_
// Shows text and caption, both zero-terminated code page 949 bytes, and returns
// once the box is closed. A null owner leaves every other window usable.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
#endif
