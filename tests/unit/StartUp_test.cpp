// The entry point itself, on a backend that records: a failure that escapes
// start-up or the event loop is shown once, with an empty message when it is
// none of the program's own, and the program reports failure.
#include "RecordingBackend.h"
#include "forms/Application.h"
#include "rtl/Exception.h"
#include "winapi/Types.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

namespace
{

using Box = RecordingBackend::Box;

TEST(StartUp, AFailureThatEscapesIsShownOnceAndTheExitCodeIsOne)
{
    const struct
    {
        const char* name;
        std::function<void(RecordingBackend&)> breakIt;
        Box::Kind shownAs;
        std::string message;
    } cases[] = {
        {"no window system", [](RecordingBackend& b) { b.FailToStart("no display"); },
         Box::kReported, "no display"},
        {"an Exception from the loop",
         [](RecordingBackend& b) { b.whileRunning = [] { throw Exception("loop failed"); }; },
         Box::kError, "loop failed"},
        {"something that is no Exception",
         [](RecordingBackend& b) { b.whileRunning = [] { throw 42; }; }, Box::kError, ""},
    };
    for (const auto& c : cases)
    {
        RecordingBackend backend;
        c.breakIt(backend);
        const TApplication application;

        EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 1) << c.name;
        ASSERT_EQ(backend.Boxes().size(), 1U) << c.name;
        EXPECT_EQ(backend.Boxes()[0].kind, c.shownAs) << c.name;
        EXPECT_EQ(backend.Boxes()[0].text, c.message) << c.name;
    }
}

TEST(StartUp, ClosingTheMainWindowEndsTheProgramWithZero)
{
    RecordingBackend backend;
    backend.whileRunning = [&backend] { RecordingBackend::Close(*backend.Windows().at(0)); };
    const TApplication application;

    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(backend.Boxes().empty());
}

} // namespace
