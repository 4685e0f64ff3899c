#include "NewerWindowsApi.h"

namespace win32backend
{
namespace
{

// The function of that name in a system module, or null on a Windows that
// lacks it. The module is loaded if need be and stays loaded for as long as the
// program runs, so the function stays where it was found.
template <class Function>
Function* Lookup(const wchar_t* module, const char* name) noexcept
{
    const HMODULE loaded = LoadLibraryExW(module, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (loaded == nullptr)
    {
        return nullptr;
    }
    // Through the generic function type, the one a looked-up address may be cast from.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(loaded, name)));
}

// MONITOR_DPI_TYPE's MDT_EFFECTIVE_DPI, from shellscalingapi.h.
constexpr int kEffectiveDensity = 0;

// The system's density: that of the screen's device context where there is no
// GetDpiForSystem, which is the same for a program aware of density.
int SystemPixelsPerInch(const DensityFunctions& functions) noexcept
{
    if (functions.getDpiForSystem != nullptr)
    {
        return static_cast<int>(functions.getDpiForSystem());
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

} // namespace

const DensityFunctions& DensityFunctionsOfThisWindows() noexcept
{
    static const DensityFunctions found{
        Lookup<HRESULT WINAPI(HMONITOR, int, UINT*, UINT*)>(L"shcore.dll", "GetDpiForMonitor"),
        Lookup<UINT WINAPI()>(L"user32.dll", "GetDpiForSystem"),
    };
    return found;
}

int MonitorPixelsPerInch(HMONITOR monitor, const DensityFunctions& functions) noexcept
{
    UINT x = 0;
    UINT y = 0;
    if (functions.getDpiForMonitor != nullptr && monitor != nullptr &&
        SUCCEEDED(functions.getDpiForMonitor(monitor, kEffectiveDensity, &x, &y)) && x > 0)
    {
        return static_cast<int>(x);
    }
    return SystemPixelsPerInch(functions);
}

} // namespace win32backend
