// The main window as a user meets it: its layout, and what each click shows.
#include "ExpectedQt.h"
#include "OpenBoxes.h"
#include "ShownMainWindow.h"
#include "UserClick.h"
#include "Watchdog.h"
#include "forms/Application.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace
{

using expected::kButtons;

class MainWindow : public ShownMainWindow
{
protected:
    Watchdog watchdog_;
};

TEST_F(MainWindow, ShowsTheStoredLayout)
{
    // With no window manager there is no frame to take off: the window itself
    // has the outer rectangle.
    EXPECT_EQ(window_->geometry(), ToQRect(expected::kMainWindowArea));
    EXPECT_TRUE(window_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window_->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_NE(window_->minimumSize(), window_->maximumSize()) << "the window must be sizeable";
    EXPECT_FALSE(QApplication::windowIcon().isNull());

    for (std::size_t at = 0; at < kButtons.size(); ++at)
    {
        const QPushButton& button = *buttons_[at];
        const expected::Button& shows = kButtons[at];
        EXPECT_EQ(button.geometry(), ToQRect(shows.area)) << shows.name;
        EXPECT_EQ(button.text(), ToQString(shows.captionUtf16)) << shows.name;
        EXPECT_EQ(button.font().pixelSize(), 12) << shows.name;
        EXPECT_EQ(button.font().families().value(0), QStringLiteral("굴림")) << shows.name;
        EXPECT_TRUE(button.autoDefault()) << "Enter must press the focused button";
    }

    // 굴림 itself is not on Linux: one of its stand-ins must be what draws.
    const QString drawn = QFontInfo(window_->font()).family();
    EXPECT_TRUE(window_->font().families().contains(drawn)) << drawn.toStdString();

    EXPECT_EQ(window_->focusWidget(), buttons_.front()) << "tab order 0 starts with the focus";
    for (std::size_t at = 0; at + 1 < kButtons.size(); ++at)
    {
        EXPECT_EQ(buttons_[at]->nextInFocusChain(), buttons_[at + 1])
            << "after " << kButtons[at].name;
    }
}

TEST_F(MainWindow, EachButtonShowsItsReportUnderItsCaption)
{
    for (std::size_t at = 0; at < kButtons.size(); ++at)
    {
        const expected::Button& shows = kButtons[at];
        // The same again: nothing survives from one click to the next.
        for (int click = 0; click < 2; ++click)
        {
            const std::vector<SeenBox> seen = ClickAndCloseBoxes(*buttons_[at]);

            ASSERT_EQ(seen.size(), 1U) << "one click, one box";
            EXPECT_EQ(seen[0].title, ToQString(shows.boxTitleUtf16)) << shows.name;
            EXPECT_EQ(seen[0].text, ToQString(shows.boxTextUtf16)) << shows.name;
            EXPECT_EQ(seen[0].icon, QMessageBox::Warning) << shows.name;
            EXPECT_TRUE(seen[0].plainText) << shows.name;
            EXPECT_EQ(seen[0].buttons, std::vector<QString>{QStringLiteral("OK")}) << shows.name;
            EXPECT_TRUE(OpenBoxes().empty()) << shows.name;
        }
    }
}

TEST_F(MainWindow, KeysThatCloseTheBoxAndPressTheButton)
{
    for (std::size_t at = 0; at < kButtons.size(); ++at)
    {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        {
            int boxes = 0;
            IdleSteps steps;
            steps.Then([&boxes, key] {
                for (QMessageBox* box : OpenBoxes())
                {
                    ++boxes;
                    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
                }
            });
            // Enter on the focused button presses it as a click does.
            QTest::keyClick(buttons_[at], Qt::Key_Return);
            EXPECT_EQ(boxes, 1) << kButtons[at].name << ", key " << key;
            EXPECT_TRUE(OpenBoxes().empty())
                << kButtons[at].name << ", key " << key << " left the box open";
        }
    }
}

// A click while a box is open starts a second run inside the first one's loop.
// Each run ends only when its own box closes, in whichever order that happens.
// Every button opens the outer box once, and the one after it the inner.
TEST_F(MainWindow, BoxesOpenInsideBoxesAndCloseInEitherOrder)
{
    for (std::size_t first = 0; first < kButtons.size(); ++first)
    {
        const std::size_t second = (first + 1) % kButtons.size();
        const std::string pair =
            std::string(kButtons[first].name) + " then " + std::string(kButtons[second].name);
        for (const bool outerFirst : {true, false})
        {
            std::vector<QString> opened;
            std::vector<std::size_t> finished;
            QMessageBox* outer = nullptr;
            IdleSteps steps;
            steps.Then([&] {
                ASSERT_EQ(OpenBoxes().size(), 1U) << pair;
                outer = OpenBoxes()[0];
                opened.push_back(Read(*outer).text);
                EXPECT_EQ(Read(*outer).title, ToQString(kButtons[first].boxTitleUtf16)) << pair;
                steps.Then([&] {
                    const auto boxes = OpenBoxes();
                    ASSERT_EQ(boxes.size(), 2U) << "the main window must take the second click";
                    QMessageBox* inner = boxes[0] == outer ? boxes[1] : boxes[0];
                    ASSERT_TRUE(std::find(boxes.begin(), boxes.end(), outer) != boxes.end())
                        << pair;
                    opened.push_back(Read(*inner).text);
                    if (outerFirst)
                    {
                        PressOk(*outer);
                        EXPECT_FALSE(outer->isVisible()) << pair;
                        EXPECT_TRUE(inner->isVisible()) << pair;
                        EXPECT_TRUE(finished.empty()) << "the first run waits for the second";
                    }
                    PressOk(*inner);
                    if (!outerFirst)
                    {
                        // Its run over, the second box is gone; the first stays.
                        steps.Then([&outer, &pair] {
                            EXPECT_EQ(OpenBoxes(), std::vector<QMessageBox*>{outer}) << pair;
                            PressOk(*outer);
                        });
                    }
                });
                UserClick(*buttons_[second]);
                finished.push_back(second);
            });
            UserClick(*buttons_[first]);
            finished.push_back(first);

            EXPECT_EQ(opened, (std::vector<QString>{ToQString(kButtons[first].boxTextUtf16),
                                                    ToQString(kButtons[second].boxTextUtf16)}))
                << pair;
            EXPECT_EQ(finished, (std::vector<std::size_t>{second, first})) << pair;
            EXPECT_TRUE(OpenBoxes().empty()) << pair;
        }
    }
}

// Closing the main window ends the program even while boxes are open, one from
// each button, each opened inside the one before: every run returns, and Run
// with them.
TEST_F(MainWindow, ClosingTheMainWindowWithBoxesOpenEndsRun)
{
    std::size_t runsReturned = 0;
    IdleSteps steps;
    std::function<void(std::size_t)> openFrom = [&](std::size_t at) {
        steps.Then([&, at] {
            if (at + 1 < kButtons.size())
            {
                openFrom(at + 1);
            }
            else
            {
                steps.Then([&] {
                    EXPECT_EQ(OpenBoxes().size(), kButtons.size());
                    form_->Close();
                });
            }
            UserClick(*buttons_[at]);
            ++runsReturned;
        });
    };
    openFrom(0);
    Application->Run();

    EXPECT_EQ(runsReturned, kButtons.size());
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_FALSE(window_->isVisible());
}

} // namespace
