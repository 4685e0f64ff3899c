#include "DesktopTest.h"
#include "expected/Program.h"
#include "xdrive/Input.h"
#include "xdrive/Windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace e2e
{
namespace
{

using xdrive::Key;
using xdrive::Point;
using xdrive::Rect;

// A few pixels inside opposite corners: a button smaller than it should be, or elsewhere,
// misses one of these clicks even when it still catches one at its centre.
constexpr Point nearTopLeft(const Rect& r)
{
    return {r.x + 3, r.y + 3};
}
constexpr Point nearBottomRight(const Rect& r)
{
    return {r.x + r.width - 4, r.y + r.height - 4};
}

struct BoxCase
{
    const char* name;
    expected::Button button;
    expected::Button other;
    Point clickAt;
    Key key; // that dismisses the box
};

void PrintTo(const BoxCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr BoxCase boxCases[] = {
    {"Button1AtItsCentreThenReturn", expected::button1, expected::button2,
     expected::button1.area.centre(), Key::Return},
    {"Button2AtItsCentreThenReturn", expected::button2, expected::button1,
     expected::button2.area.centre(), Key::Return},
    {"Button1NearItsTopLeftThenSpace", expected::button1, expected::button2,
     nearTopLeft(expected::button1.area), Key::Space},
    {"Button2NearItsBottomRightThenEscape", expected::button2, expected::button1,
     nearBottomRight(expected::button2.area), Key::Escape},
};

class MessageBoxTest : public DesktopTest, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(MessageBoxTest, ClickOpensATopLevelBoxThatTheKeyCloses)
{
    const auto& c = GetParam();
    startProgram();

    const auto box = openBox(c.clickAt, c.button.boxTitle);
    EXPECT_NE(box, mainWindow());
    EXPECT_EQ(xdrive::transientFor(x(), box), std::nullopt)
        << "the box belongs to another window; it should have no owner";
    EXPECT_EQ(xdrive::findWindows(x(), c.button.boxTitle).size(), 1u) << "one click, one box";
    EXPECT_TRUE(xdrive::findWindows(x(), c.other.boxTitle).empty())
        << c.button.name << " also opened the box of " << c.other.name;

    dismissBox(box, c.key);
    EXPECT_TRUE(xdrive::isShown(x(), mainWindow()));
    EXPECT_TRUE(endedWith(closeMainWindow(), 0));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxTest, ::testing::ValuesIn(boxCases), caseName);

struct CloseOrder
{
    const char* name;
    bool firstOpenedFirst;
};

void PrintTo(const CloseOrder& order, std::ostream* out)
{
    *out << order.name;
}

class TwoBoxesTest : public DesktopTest, public ::testing::WithParamInterface<CloseOrder>
{
};

TEST_P(TwoBoxesTest, Button2OpensASecondBoxWhileTheFirstIsOpen)
{
    startProgram();
    const auto first = openBox(expected::button1.area.centre(), expected::button1.boxTitle);
    // The click lands on the main window while the first box is up: it must still respond.
    const auto second = openBox(expected::button2.area.centre(), expected::button2.boxTitle);
    ASSERT_NE(first, second);
    ASSERT_TRUE(xdrive::isShown(x(), first)) << "opening the second box closed the first";

    const auto [closedFirst, closedLast] =
        GetParam().firstOpenedFirst ? std::pair(first, second) : std::pair(second, first);
    xdrive::activate(x(), closedFirst);
    dismissBox(closedFirst, Key::Return);
    EXPECT_TRUE(xdrive::isShown(x(), closedLast)) << "closing one box closed the other too";
    xdrive::activate(x(), closedLast);
    dismissBox(closedLast, Key::Return);

    EXPECT_TRUE(endedWith(closeMainWindow(), 0));
}

INSTANTIATE_TEST_SUITE_P(CloseOrders, TwoBoxesTest,
                         ::testing::Values(CloseOrder{"FirstOpenedClosedFirst", true},
                                           CloseOrder{"LastOpenedClosedFirst", false}),
                         caseName);

} // namespace
} // namespace e2e
