#include "NewerWindowsApi.h"

namespace win32backend
{
namespace
{

// The function of that name in a module the program already has loaded, or
// null on a Windows that lacks it.
template <class Function>
Function* Lookup(const wchar_t* module, const char* name) noexcept
{
    const HMODULE loaded = GetModuleHandleW(module);
    if (loaded == nullptr)
    {
        return nullptr;
    }
    // Through the generic function type, the one a looked-up address may be cast from.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(loaded, name)));
}

} // namespace

int SystemPixelsPerInch() noexcept
{
    static auto* const getDpiForSystem = Lookup<UINT WINAPI()>(L"user32.dll", "GetDpiForSystem");
    if (getDpiForSystem != nullptr)
    {
        return static_cast<int>(getDpiForSystem());
    }
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch =
        screen == nullptr ? USER_DEFAULT_SCREEN_DPI : GetDeviceCaps(screen, LOGPIXELSX);
    if (screen != nullptr)
    {
        ReleaseDC(nullptr, screen);
    }
    return pixelsPerInch;
}

} // namespace win32backend
