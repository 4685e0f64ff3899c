// The real windows in-process on a private X server with openbox, for what only a window system
// does to them, such as another client destroying one. One application object for the run.
#include "forms/Application.h"
#include "qtbackend/QtPlatform.h"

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
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    TApplication application(qtbackend::MakeQtPlatform());
    application.Initialize();
    return RUN_ALL_TESTS();
}
