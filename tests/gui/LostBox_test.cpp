// A box whose window goes by another road than its button ends as pressing OK does: its
// demonstration returns and its object is destroyed. Another X client destroying it (as
// `xdotool windowclose` does) is one road.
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
#include <xcb/xcb.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>

namespace
{

void DestroyFromAnotherClient(WId window)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> other(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    ASSERT_EQ(xcb_connection_has_error(other.get()), 0);
    xcb_destroy_window(other.get(), static_cast<xcb_window_t>(window));
    // Done once the server has answered a question asked after it.
    std::free(xcb_get_input_focus_reply(other.get(), xcb_get_input_focus(other.get()), nullptr));
}

TEST(LostBox, AnyRoadThatTakesTheBoxAwayEndsItsDemonstration)
{
    const struct
    {
        const char* road;
        std::function<void(QMessageBox&)> takeAway;
    } cases[] = {
        {"destroyed by another client",
         [](QMessageBox& box) { DestroyFromAnotherClient(box.winId()); }},
        {"hidden", [](QMessageBox& box) { box.hide(); }},
        {"closed as the window manager closes it", [](QMessageBox& box) { box.close(); }},
    };
    Watchdog watchdog(std::chrono::seconds(30));
    TForm1* form = nullptr;
    Application->CreateForm(&form);
    form->Show();
    const ProgramWindow shown = FindProgramWindow();
    ASSERT_EQ(static_cast<std::size_t>(shown.buttons.size()), expected::kButtons.size());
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
            // The box has long ended by then if it ends at all: press its button rather than
            // hang the test.
            QTimer::singleShot(std::chrono::seconds(5), &rescue, [&rescued, box = boxes[0]] {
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
