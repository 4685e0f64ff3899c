#include "NewerApi.h"

namespace win32backend
{
namespace
{

// MONITOR_DPI_TYPE's MDT_EFFECTIVE_DPI, from shellscalingapi.h.
constexpr int kEffectiveDensity = 0;
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

template <class Function>
Function Lookup(const wchar_t* library, const char* name) noexcept
{
    // Loaded once and kept: the function must stay where it was found.
    const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr)
    {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

int SystemPixelsPerInch() noexcept
{
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = screen == nullptr ? 96 : GetDeviceCaps(screen, LOGPIXELSX);
    if (screen != nullptr)
    {
        ReleaseDC(nullptr, screen);
    }
    return pixelsPerInch > 0 ? pixelsPerInch : 96;
}

} // namespace

int MonitorPixelsPerInch(HMONITOR monitor) noexcept
{
    static const auto getDpiForMonitor =
        Lookup<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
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
