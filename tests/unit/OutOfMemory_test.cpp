// Running out of memory anywhere in a demonstration: every allocation that can
// fail is made to fail in turn, and each time the failure comes out as the
// runtime's own, with its message, and leaves no object behind.
#include "AllocationFaults.h"
#include "LiveObjects.h"
#include "ShownBoxes.h"
#include "TEx.h"
#include "Test.h"
#include "rtl/Exception.h"
#include "rtl/IntToStr.h"
#include "rtl/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <utility>

namespace
{

// Longer than any text the library keeps without allocating.
const Text kLong("a text long enough to need storage of its own");

enum class Outcome
{
    Returned,
    NoMemory,
    OtherFailure,
};

// Runs work with the chosen allocation failing; a failure that is the runtime's
// must carry its message.
Outcome Attempt(const std::function<void()>& work)
{
    try
    {
        work();
        return Outcome::Returned;
    }
    catch (const ENoMemory& failure)
    {
        EXPECT_EQ(failure.Message().View(), "Out of memory");
        return Outcome::NoMemory;
    }
    catch (...)
    {
        return Outcome::OtherFailure;
    }
}

TEST(OutOfMemory, EveryTextOperationRaisesTheRuntimesFailure)
{
    const struct
    {
        const char* name;
        std::function<void()> work;
    } cases[] = {
        {"from bytes", [] { const Text made(kLong.View()); }},
        {"from a literal", [] { const Text made(kLong.c_str()); }},
        {"copy", [] { const Text copy(kLong); }},
        {"assign",
         [] {
             Text copy;
             copy = kLong;
         }},
        {"join", [] { const Text joined = kLong + kLong; }},
        {"append",
         [] {
             Text grown(kLong);
             grown += kLong;
         }},
        {"decimal", [] { const Text joined = kLong + IntToStr(-2147483647 - 1); }},
    };
    for (const auto& c : cases)
    {
        const std::size_t allocations = FailEachAllocationOf([&](InjectedAllocationFailure& f) {
            const Outcome outcome = Attempt(c.work);
            EXPECT_EQ(outcome, f.Happened() ? Outcome::NoMemory : Outcome::Returned) << c.name;
        });
        EXPECT_GT(allocations, 0U) << c.name << ": no allocation was made to fail";
    }
}

TEST(OutOfMemory, AnObjectThatCannotBeMadeRaisesTheRuntimesFailure)
{
    InjectedAllocationFailure failure(1);
    EXPECT_EQ(Attempt([] { Free(CreateEx()); }), Outcome::NoMemory);
    EXPECT_TRUE(failure.Happened());
}

// The box is the window system's: failures are injected only into the
// demonstration's own work before it, the layer's decoding of its texts
// included, and the box just records what it shows.
class FailingDemonstration : public testing::Test
{
protected:
    // Fails each allocation of the demonstration in turn; returns how many
    // there were.
    std::size_t FailEach(const std::function<void()>& demonstration)
    {
        const std::size_t before = LiveObjects();
        std::u16string whole;
        const std::size_t allocations = FailEachAllocationOf([&](InjectedAllocationFailure& f) {
            failure_ = &f;
            shown_.clear();
            const Outcome outcome = Attempt(demonstration);
            if (f.Happened())
            {
                EXPECT_EQ(outcome, Outcome::NoMemory);
                EXPECT_TRUE(shown_.empty())
                    << "a box opened after memory ran out: " << testing::PrintToString(shown_);
            }
            else
            {
                EXPECT_EQ(outcome, Outcome::Returned);
                whole = shown_;
            }
            EXPECT_EQ(LiveObjects(), before) << "an object outlived its demonstration";
        });
        EXPECT_NE(whole.find(u"결과: "), std::u16string::npos)
            << "the run without a failure must show the whole report";
        return allocations;
    }

    InjectedAllocationFailure* failure_ = nullptr;
    std::u16string shown_;
    const ShownBoxes boxes_{[this](const ShownBoxes::Box& box) {
        failure_->Disarm();
        shown_ = box.text;
    }};
};

TEST_F(FailingDemonstration, ProDelphiWithAnObjectOfItsCaller)
{
    EXPECT_GT(FailEach([] {
                  const Owned<TDelphi> obj(new TEx);
                  ProDelphi(obj.get());
              }),
              1U);
}

TEST_F(FailingDemonstration, ProDelphi2WithAnObjectOfItsOwn)
{
    EXPECT_GT(FailEach(ProDelphi2), 1U);
}

TEST(LiveObjects, CountsEachDemonstrationObjectWhileItLives)
{
    const std::size_t before = LiveObjects();
    TDelphi* obj = CreateEx();
    EXPECT_EQ(LiveObjects(), before + 1);
    Free(obj);
    EXPECT_EQ(LiveObjects(), before);
}

} // namespace
