// The density on a Windows that lacks the newer functions it comes from, as
// Windows 7 and 8 lack them: the look-up made to fail in this process, on the
// run's own screen.
#include "NewerWindowsApi.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace
{

// The density that the test script gave the run's screen.
int RunsPixelsPerInch()
{
    wchar_t value[16] = {};
    GetEnvironmentVariableW(L"CLASSDEMO_PIXELS_PER_INCH", value, 16);
    return std::wcstol(value, nullptr, 10);
}

TEST(OlderWindowsDensity, EveryWindowsGivesTheScreensDensityWhateverItLacks)
{
    const int pixelsPerInch = RunsPixelsPerInch();
    ASSERT_GT(pixelsPerInch, 0) << "the script did not say the screen's density";
    const win32backend::DensityFunctions found = win32backend::DensityFunctionsOfThisWindows();
    ASSERT_NE(found.getDpiForMonitor, nullptr) << "this Windows lacks GetDpiForMonitor";
    ASSERT_NE(found.getDpiForSystem, nullptr) << "this Windows lacks GetDpiForSystem";

    const struct
    {
        const char* windows;
        win32backend::DensityFunctions functions;
    } cases[] = {
        {"7 and 8", {}},
        {"8.1 to 10 1511", {found.getDpiForMonitor, nullptr}},
        {"10 1607 on", found},
    };
    const HMONITOR primary = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    for (const auto& [windows, functions] : cases)
    {
        SCOPED_TRACE(std::string("as on Windows ") + windows);
        EXPECT_EQ(win32backend::MonitorPixelsPerInch(primary, functions), pixelsPerInch);
        EXPECT_EQ(win32backend::MonitorPixelsPerInch(nullptr, functions), pixelsPerInch)
            << "with no monitor";
    }
}

} // namespace
