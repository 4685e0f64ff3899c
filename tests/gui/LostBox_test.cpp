// A box whose window goes by another road than its button ends as pressing OK does: its
// demonstration returns and its object is destroyed. (Destroyed by another X client, a box is
// hidden this way; the desktop tests do that from outside.)
#include "LiveObjects.h"
#include "OpenBoxes.h"
#include "ProgramWindow.h"
#include "TForm1.h"
#include "Watchdog.h"
#include "forms/Application.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

TEST(LostBox, AnyRoadThatTakesTheBoxAwayEndsItsDemonstration)
{
    const struct
    {
        const char* road;
        std::function<void(QMessageBox&)> takeAway;
    } cases[] = {
        {"hidden", [](QMessageBox& box) { box.hide(); }},
        {"closed as the window manager closes it", [](QMessageBox& box) { box.close(); }},
    };
    Watchdog watchdog;
    TForm1* form = nullptr;
    Application->CreateForm(&form);
    form->Show();
    const ProgramWindow shown = FindProgramWindow();
    ASSERT_EQ(shown.buttons.size(), 2);
    for (const auto& c : cases)
    {
        const std::size_t before = LiveObjects();
        std::size_t aliveInside = 0;
        bool rescued = false;
        QObject rescue;
        IdleSteps steps;
        steps.Then([&] {
            const auto boxes = OpenBoxes();
            ASSERT_EQ(boxes.size(), 1U);
            aliveInside = LiveObjects();
            c.takeAway(*boxes[0]);
            // Still in the box's loop on its next turn, the box did not end: press its button
            // rather than hang the test.
            QTimer::singleShot(0, &rescue, [&rescued, box = boxes[0]] {
                rescued = true;
                box->done(QMessageBox::Ok);
            });
        });
        QTest::mouseClick(shown.buttons[0], Qt::LeftButton);

        EXPECT_EQ(aliveInside, before + 1) << c.road;
        EXPECT_FALSE(rescued) << c.road << ": the demonstration went on after its box was gone";
        EXPECT_EQ(LiveObjects(), before) << c.road << ": the object outlived its box";
        EXPECT_TRUE(OpenBoxes().empty()) << c.road;
    }
    Free(form);
}

} // namespace
