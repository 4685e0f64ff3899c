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

// The program's own spellings, and the call itself. Where <windows.h> came
// first, USER32's header has declared both, with the same values, and the
// system's MessageBoxA is the one called.
#ifndef _WINUSER_
inline constexpr UINT MB_OK = winapi::kOk;
inline constexpr UINT MB_ICONERROR = winapi::kIconError;
inline constexpr UINT MB_ICONQUESTION = winapi::kIconQuestion;
inline constexpr UINT MB_ICONWARNING = winapi::kIconWarning;
inline constexpr UINT MB_ICONINFORMATION = winapi::kIconInformation;
inline constexpr UINT MB_ICONMASK = winapi::kIconMask;
inline constexpr int IDOK = winapi::kIdOk;

// Shows text and caption, both zero-terminated code page 949 bytes, and returns
// once the box is closed. A null owner leaves every other window usable.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
#endif
