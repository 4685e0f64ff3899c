#pragma once

#include "winapi/Types.h"

inline constexpr UINT MB_OK = 0x00000000U;
inline constexpr UINT MB_ICONERROR = 0x00000010U;
inline constexpr UINT MB_ICONQUESTION = 0x00000020U;
inline constexpr UINT MB_ICONWARNING = 0x00000030U;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040U;
inline constexpr UINT MB_ICONMASK = 0x000000F0U;
inline constexpr int IDOK = 1;

// Shows text and caption, both zero-terminated code page 949 bytes, and returns
// once the box is closed. A null owner leaves every other window usable.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
