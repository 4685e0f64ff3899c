// The main window under load: thousands of demonstrations one after another,
// and dozens of boxes open at once, closed in every order. Each run shows its
// own whole report and its object is gone once its click has returned.
#include "ExpectedQt.h"
#include "LiveObjects.h"
#include "OpenBoxes.h"
#include "ShownMainWindow.h"
#include "UserClick.h"
#include "Watchdog.h"
#include "WindowTakesInput.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace
{

// What the i-th click of a run shows: the buttons take turns.
struct Demonstration
{
    std::size_t button; // in the order of expected::kButtons
    QString caption;
    QString report;
};
Demonstration DemonstrationAt(std::size_t i)
{
    const std::size_t button = i % expected::kButtons.size();
    const expected::Button& shows = expected::kButtons[button];
    return {button, ToQString(shows.boxTitleUtf16), ToQString(shows.boxTextUtf16)};
}

class Load : public ShownMainWindow
{
protected:
    void SetUp() override
    {
        ShownMainWindow::SetUp();
        before_ = LiveObjects();
    }

    void TearDown() override
    {
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_EQ(LiveObjects(), before_) << "a demonstration object outlived its click";
        ShownMainWindow::TearDown();
    }

    QPushButton& ButtonOf(const Demonstration& demonstration) const
    {
        return *buttons_[demonstration.button];
    }

    std::size_t before_ = 0;
    Watchdog watchdog_{std::chrono::minutes(4)};
};

TEST_F(Load, TenThousandDemonstrationsOneAfterAnotherLeaveNothingBehind)
{
    int wrong = 0;
    for (std::size_t i = 0; i < 10000; ++i)
    {
        const Demonstration expected = DemonstrationAt(i);
        std::vector<SeenBox> seen;
        std::size_t aliveInside = 0;
        IdleSteps steps;
        steps.Then([&] {
            aliveInside = LiveObjects();
            for (QMessageBox* box : OpenBoxes())
            {
                seen.push_back(Read(*box));
                PressOk(*box);
            }
        });
        UserClick(ButtonOf(expected));

        const bool right = seen.size() == 1 && seen[0].title == expected.caption &&
                           seen[0].text == expected.report && aliveInside == before_ + 1 &&
                           LiveObjects() == before_;
        // One report of the first run that went wrong says all; thousands would bury it.
        if (!right && wrong++ == 0)
        {
            ADD_FAILURE() << "demonstration " << i << ": " << seen.size() << " boxes, "
                          << (seen.empty() ? QString() : seen[0].text).toStdString() << "; "
                          << aliveInside - before_ << " objects alive in the box, "
                          << LiveObjects() - before_ << " after it";
        }
    }
    EXPECT_EQ(wrong, 0);
}

enum class CloseOrder
{
    LastOpenedFirst,
    FirstOpenedFirst,
    Shuffled,
};

// Every box open at once, each opened from the main window while all the
// earlier ones are open; then closed one a turn in the order given.
TEST_F(Load, FiftyBoxesOpenAtOnceCloseInAnyOrder)
{
    constexpr int kDepth = 50;
    for (const CloseOrder order :
         {CloseOrder::LastOpenedFirst, CloseOrder::FirstOpenedFirst, CloseOrder::Shuffled})
    {
        struct Run
        {
            QMessageBox* box = nullptr;
            SeenBox seen;
            bool boxClosed = false;
            bool returned = false;
        };
        std::vector<Run> runs(kDepth);
        std::vector<int> closing(kDepth);
        std::iota(closing.begin(), closing.end(), 0);
        if (order == CloseOrder::LastOpenedFirst)
        {
            std::reverse(closing.begin(), closing.end());
        }
        else if (order == CloseOrder::Shuffled)
        {
            std::mt19937 random(20261222);
            std::shuffle(closing.begin(), closing.end(), random);
        }

        IdleSteps steps;
        std::function<void(std::size_t)> closeNext = [&](std::size_t k) {
            Run& run = runs[static_cast<std::size_t>(closing[k])];
            ASSERT_NE(run.box, nullptr);
            PressOk(*run.box);
            run.boxClosed = true;
            if (k + 1 < closing.size())
            {
                EXPECT_TRUE(TakesInput(*window_)) << "with " << closing.size() - k - 1 << " open";
                steps.Then([&closeNext, k] { closeNext(k + 1); });
            }
        };
        std::function<void(std::size_t)> open = [&](std::size_t i) {
            const Demonstration demonstration = DemonstrationAt(i);
            steps.Then([&, i] {
                // The box just opened is the one no earlier run has.
                for (QMessageBox* box : OpenBoxes())
                {
                    if (std::none_of(runs.begin(), runs.end(),
                                     [box](const Run& r) { return r.box == box; }))
                    {
                        runs[i].box = box;
                        runs[i].seen = Read(*box);
                    }
                }
                EXPECT_EQ(OpenBoxes().size(), i + 1);
                EXPECT_EQ(LiveObjects(), before_ + i + 1) << "each open run holds its object";
                EXPECT_TRUE(TakesInput(*window_)) << "with " << i + 1 << " open";
                if (i + 1 < runs.size())
                {
                    open(i + 1);
                }
                else
                {
                    steps.Then([&closeNext] { closeNext(0); });
                }
            });
            UserClick(ButtonOf(demonstration));

            // Its box closed and every run opened inside it over, this run is over too.
            EXPECT_TRUE(runs[i].boxClosed) << "run " << i << " returned with its box open";
            EXPECT_TRUE(std::all_of(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, runs.end(),
                                    [](const Run& r) { return r.returned; }));
            EXPECT_EQ(LiveObjects(), before_ + i) << "run " << i << " left its object";
            runs[i].returned = true;
            EXPECT_EQ(runs[i].seen.title, demonstration.caption) << "run " << i;
            EXPECT_EQ(runs[i].seen.text, demonstration.report) << "run " << i;
        };
        open(0);

        EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const Run& r) { return r.returned; }));
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_EQ(LiveObjects(), before_);
        EXPECT_TRUE(TakesInput(*window_));
    }
}

} // namespace
