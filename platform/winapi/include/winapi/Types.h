#pragma once

// The handle and string types of the Windows API calls that the program makes.
struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using UINT = unsigned int;
using LPSTR = char*;
using LPCSTR = const char*;
