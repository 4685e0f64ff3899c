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
constexpr Point NearTopLeft(const Rect& r)
{
    return {r.x + 3, r.y + 3};
}
constexpr Point NearBottomRight(const Rect& r)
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

constexpr BoxCase kBoxCases[] = {
    {"Button1AtItsCentreThenReturn", expected::kButton1, expected::kButton2,
     expected::kButton1.area.Centre(), Key::Return},
    {"Button2AtItsCentreThenReturn", expected::kButton2, expected::kButton1,
     expected::kButton2.area.Centre(), Key::Return},
    {"Button1NearItsTopLeftThenSpace", expected::kButton1, expected::kButton2,
     NearTopLeft(expected::kButton1.area), Key::Space},
    {"Button2NearItsBottomRightThenEscape", expected::kButton2, expected::kButton1,
     NearBottomRight(expected::kButton2.area), Key::Escape},
};

class MessageBoxTest : public DesktopTest, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(MessageBoxTest, ClickOpensATopLevelBoxThatTheKeyCloses)
{
    const auto& c = GetParam();
    StartProgram();

    const auto box = OpenBox(c.clickAt, c.button.boxTitle);
    EXPECT_NE(box, MainWindow());
    EXPECT_EQ(xdrive::TransientFor(Server(), box), std::nullopt)
        << "the box belongs to another window; it should have no owner";
    EXPECT_EQ(xdrive::FindWindows(Server(), c.button.boxTitle).size(), 1u) << "one click, one box";
    EXPECT_TRUE(xdrive::FindWindows(Server(), c.other.boxTitle).empty())
        << c.button.name << " also opened the box of " << c.other.name;

    DismissBox(box, c.key);
    EXPECT_TRUE(xdrive::IsShown(Server(), MainWindow()));
    EXPECT_TRUE(EndedWith(CloseMainWindow(), 0));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxTest, ::testing::ValuesIn(kBoxCases),
                         CaseName<BoxCase>);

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
    StartProgram();
    const auto first = OpenBox(expected::kButton1.area.Centre(), expected::kButton1.boxTitle);
    // The click lands on the main window while the first box is up: it must still respond.
    const auto second = OpenBox(expected::kButton2.area.Centre(), expected::kButton2.boxTitle);
    ASSERT_NE(first, second);
    ASSERT_TRUE(xdrive::IsShown(Server(), first)) << "opening the second box closed the first";

    const auto [closedFirst, closedLast] =
        GetParam().firstOpenedFirst ? std::pair(first, second) : std::pair(second, first);
    xdrive::Activate(Server(), closedFirst);
    DismissBox(closedFirst, Key::Return);
    EXPECT_TRUE(xdrive::IsShown(Server(), closedLast)) << "closing one box closed the other too";
    xdrive::Activate(Server(), closedLast);
    DismissBox(closedLast, Key::Return);

    EXPECT_TRUE(EndedWith(CloseMainWindow(), 0));
}

INSTANTIATE_TEST_SUITE_P(CloseOrders, TwoBoxesTest,
                         ::testing::Values(CloseOrder{"FirstOpenedClosedFirst", true},
                                           CloseOrder{"LastOpenedClosedFirst", false}),
                         CaseName<CloseOrder>);

} // namespace
} // namespace e2e
