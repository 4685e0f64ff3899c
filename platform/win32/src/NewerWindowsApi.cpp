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

// The system's density: GetDpiForSystem (Windows 10 1607 on), else that of the
// screen's device context, which is the same for a program aware of density.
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

} // namespace

int MonitorPixelsPerInch(HMONITOR monitor) noexcept
{
    static auto* const getDpiForMonitor =
        Lookup<HRESULT WINAPI(HMONITOR, int, UINT*, UINT*)>(L"shcore.dll", "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    if (getDpiForMonitor != nullptr && monitor != nullptr &&
        SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDensity, &x, &y)) && x > 0)
    {
        return static_cast<int>(x);
    }
    return SystemPixelsPerInch();
}

} // namespace win32backend
