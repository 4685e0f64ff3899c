#pragma once

#include "winapi/Types.h"

// The window layer's message box, under the names a Windows program calls it
// by. USER32's header declares the same names for the system's box: a file that
// sees both would reach the system's ANSI box and skip the layer, so the two
// refuse to meet, in either order.
#ifdef _WINUSER_
#error "forms/MessageBox.h and <windows.h> both declare MessageBoxA: include one of them"
#endif

inline constexpr UINT MB_OK = 0x00000000U;
inline constexpr UINT MB_ICONWARNING = 0x00000030U;

// Shows text under caption, both zero-terminated code page 949 bytes, and
// returns 1, its OK button's answer, once the box is closed. Every other
// window stays usable meanwhile. The box it shows is the one the program asks
// for: no owner, and the style MB_OK | MB_ICONWARNING; any other owner or style
// raises an Exception that names it, and shows nothing. Declared with C++
// linkage, so that <windows.h> included after this header, which declares it
// again as USER32's C function, does not compile.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
