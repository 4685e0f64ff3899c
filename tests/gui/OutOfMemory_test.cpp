// Memory running out in a demonstration that a click started: each allocation
// of the demonstration fails in turn, and each time the user is told, the
// object is gone and the main window goes on working.
#include "AllocationFaults.h"
#include "BeforeEachBox.h"
#include "FormButtons.h"
#include "LiveObjects.h"
#include "OpenBoxes.h"
#include "ProgramWindow.h"
#include "TForm1.h"
#include "Watchdog.h"
#include "WindowTakesInput.h"
#include "forms/Application.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

TEST(OutOfMemory, InADemonstrationIsShownAndTheProgramRunsOn)
{
    const Watchdog watchdog(std::chrono::minutes(1));
    TForm1* form = nullptr;
    Application->CreateForm(&form);
    const Owned<TForm1> owned(form);
    form->Show();
    QWidget* window = FindProgramWindow().window;
    ASSERT_NE(window, nullptr);
    const std::size_t before = LiveObjects();

    for (const expected::Button& fact : expected::kButtons)
    {
        TButton* const button = ButtonNamed(*form, fact.name);
        ASSERT_NE(button, nullptr) << fact.name;
        const std::size_t allocations = FailEachAllocationOf([&](InjectedAllocationFailure& f) {
            // Only the demonstration's own work is failed: from the click up to
            // its box, which is the window system's.
            f.Disarm();
            auto previousStep = SetBeforeEachBox([&f] { f.Disarm(); });
            std::vector<SeenBox> seen;
            bool answeredWhileOpen = false;
            IdleSteps steps;
            steps.Then([&] {
                answeredWhileOpen = TakesInput(*window);
                for (QMessageBox* box : OpenBoxes())
                {
                    seen.push_back(Read(*box));
                    PressOk(*box);
                }
            });
            f.Arm();
            // As the layer runs a click on the button.
            Application->Dispatch([button] { button->Click(); });
            f.Disarm();
            SetBeforeEachBox(std::move(previousStep));

            ASSERT_EQ(seen.size(), 1U) << fact.name;
            if (f.Happened())
            {
                EXPECT_EQ(seen[0].text, QStringLiteral("Out of memory")) << fact.name;
                EXPECT_EQ(seen[0].icon, QMessageBox::Critical) << fact.name;
                EXPECT_FALSE(answeredWhileOpen) << "a failure's box must be modal";
            }
            else
            {
                EXPECT_EQ(seen[0].icon, QMessageBox::Warning) << fact.name;
                EXPECT_TRUE(answeredWhileOpen) << "a report's box must leave the window usable";
            }
            EXPECT_EQ(LiveObjects(), before) << fact.name << ": the object outlived its click";
            EXPECT_TRUE(TakesInput(*window));
        });
        EXPECT_GT(allocations, 1U) << fact.name;
    }
}

} // namespace
