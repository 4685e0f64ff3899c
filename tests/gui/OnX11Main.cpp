// The real windows in-process on a private X server with openbox, for what only a window system
// does to them, such as another client destroying one. One application object for the run.
#include "forms/Application.h"
#include "qtbackend/QtPlatform.h"
#include "xdrive/VirtualDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as the build does to learn them, needs no desktop.
    if (GTEST_FLAG_GET(list_tests))
    {
        return RUN_ALL_TESTS();
    }
    const xdrive::VirtualDesktop desktop;
    setenv("DISPLAY", desktop.DisplayName().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    TApplication application(qtbackend::MakeQtPlatform());
    application.Initialize();
    return RUN_ALL_TESTS();
}
