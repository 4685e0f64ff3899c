// The entry point itself, on a backend that records: a failure that escapes
// start-up or the event loop is shown once, with an empty message when it is
// none of the program's own, and the program reports failure.
#include "AllocationFaults.h"
#include "RecordingBackend.h"
#include "forms/Application.h"
#include "forms/backend/EmbeddedResources.h"
#include "rtl/Exception.h"
#include "winapi/WinMain.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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
        std::u16string message;
    } cases[] = {
        {"no window system", [](RecordingBackend& b) { b.FailToStart("no display"); },
         Box::kReported, u"no display"},
        {"an Exception from the loop",
         [](RecordingBackend& b) { b.whileRunning = [] { throw Exception("loop failed"); }; },
         Box::kError, u"loop failed"},
        {"something that is no Exception",
         [](RecordingBackend& b) { b.whileRunning = [] { throw 42; }; }, Box::kError, u""},
    };
    for (const auto& c : cases)
    {
        RecordingBackend backend(forms::backend::EmbeddedResource);
        c.breakIt(backend);
        const TApplication application(backend.MakePlatform());

        EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 1) << c.name;
        ASSERT_EQ(backend.Boxes().size(), 1U) << c.name;
        EXPECT_EQ(backend.Boxes()[0].kind, c.shownAs) << c.name;
        EXPECT_EQ(backend.Boxes()[0].text, c.message) << c.name;
    }
}

TEST(StartUp, ClosingTheMainWindowEndsTheProgramWithZero)
{
    RecordingBackend backend(forms::backend::EmbeddedResource);
    backend.whileRunning = [&backend] { RecordingBackend::Close(*backend.Windows().at(0)); };
    const TApplication application(backend.MakePlatform());

    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(backend.Boxes().empty());
}

// Each allocation of a whole run, from the window system's start to the main
// window's close, fails in turn: each time, the user reads what happened.
TEST(StartUp, RunningOutOfMemoryAnywhereIsShownWithItsMessage)
{
    int endedWithOne = 0;
    const std::size_t allocations = FailEachAllocationOf([&](InjectedAllocationFailure& f) {
        f.Disarm();
        RecordingBackend backend(forms::backend::EmbeddedResource);
        backend.whileRunning = [&backend] { RecordingBackend::Close(*backend.Windows().at(0)); };
        const TApplication application(backend.MakePlatform());
        f.Arm();
        const int exitCode = WinMain(nullptr, nullptr, nullptr, 0);
        f.Disarm();

        if (!f.Happened() || backend.Boxes().empty())
        {
            // No failure, or one the library copes with by itself: a sort that
            // is refused its buffer sorts in place.
            EXPECT_EQ(exitCode, 0);
            EXPECT_TRUE(backend.Boxes().empty());
            return;
        }
        // Out of memory in start-up ends the program; in a callback of the
        // window system, the program runs on. Either way it is told once.
        EXPECT_TRUE(exitCode == 0 || exitCode == 1) << exitCode;
        endedWithOne += exitCode;
        ASSERT_EQ(backend.Boxes().size(), 1U);
        EXPECT_EQ(backend.Boxes()[0].text, u"Out of memory");
    });
    EXPECT_GT(allocations, 10U);
    EXPECT_GT(endedWithOne, 0);
}

} // namespace
