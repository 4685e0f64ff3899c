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

namespace
{

const QString kProDelphiReport = ToQString(expected::kButton1.boxTextUtf16);
const QString kProDelphi2Report = ToQString(expected::kButton2.boxTextUtf16);
const QString kProDelphiCaption = ToQString(expected::kButton1.boxTitleUtf16);
const QString kProDelphi2Caption = ToQString(expected::kButton2.boxTitleUtf16);

class MainWindow : public ShownMainWindow
{
protected:
    QPushButton& Button1() { return *buttons_[0]; }
    QPushButton& Button2() { return *buttons_[1]; }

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

    const struct
    {
        QPushButton* button;
        const expected::Button& shows;
    } buttons[] = {{&Button1(), expected::kButton1}, {&Button2(), expected::kButton2}};
    for (const auto& e : buttons)
    {
        EXPECT_EQ(e.button->geometry(), ToQRect(e.shows.area));
        EXPECT_EQ(e.button->text(), ToQString(e.shows.captionUtf16));
        EXPECT_EQ(e.button->font().pixelSize(), 12);
        EXPECT_EQ(e.button->font().families().value(0), QStringLiteral("굴림"));
        EXPECT_TRUE(e.button->autoDefault()) << "Enter must press the focused button";
    }

    // 굴림 itself is not on Linux: one of its stand-ins must be what draws.
    const QString drawn = QFontInfo(window_->font()).family();
    EXPECT_TRUE(window_->font().families().contains(drawn)) << drawn.toStdString();

    EXPECT_EQ(window_->focusWidget(), &Button1()) << "tab order 0 starts with the focus";
    EXPECT_EQ(Button1().nextInFocusChain(), &Button2());
}

TEST_F(MainWindow, EachButtonShowsItsReportUnderItsCaption)
{
    const struct
    {
        QPushButton& button;
        QString caption;
        QString report;
    } cases[] = {
        {Button1(), kProDelphiCaption, kProDelphiReport},
        {Button1(), kProDelphiCaption, kProDelphiReport}, // the same again
        {Button2(), kProDelphi2Caption, kProDelphi2Report},
    };
    for (const auto& c : cases)
    {
        const std::vector<SeenBox> seen = ClickAndCloseBoxes(c.button);

        ASSERT_EQ(seen.size(), 1U) << "one click, one box";
        EXPECT_EQ(seen[0].title, c.caption);
        EXPECT_EQ(seen[0].text, c.report);
        EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(seen[0].plainText);
        EXPECT_EQ(seen[0].buttons, std::vector<QString>{QStringLiteral("OK")});
        EXPECT_TRUE(OpenBoxes().empty());
    }
}

TEST_F(MainWindow, KeysThatCloseTheBoxAndPressTheButton)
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
        QTest::keyClick(&Button2(), Qt::Key_Return);
        EXPECT_EQ(boxes, 1) << "key " << key;
        EXPECT_TRUE(OpenBoxes().empty()) << "key " << key << " left the box open";
    }
}

// A click while a box is open starts a second run inside the first one's loop.
// Each run ends only when its own box closes, in whichever order that happens.
TEST_F(MainWindow, BoxesOpenInsideBoxesAndCloseInEitherOrder)
{
    for (const bool outerFirst : {true, false})
    {
        std::vector<QString> opened;
        std::vector<QString> finished;
        IdleSteps steps;
        steps.Then([&] {
            ASSERT_EQ(OpenBoxes().size(), 1U);
            opened.push_back(Read(*OpenBoxes()[0]).text);
            steps.Then([&] {
                const auto boxes = OpenBoxes();
                ASSERT_EQ(boxes.size(), 2U) << "the main window must take the second click";
                QMessageBox* outer = nullptr;
                QMessageBox* inner = nullptr;
                for (QMessageBox* box : boxes)
                {
                    (box->windowTitle() == kProDelphiCaption ? outer : inner) = box;
                }
                ASSERT_TRUE(outer != nullptr && inner != nullptr);
                opened.push_back(Read(*inner).text);
                if (outerFirst)
                {
                    PressOk(*outer);
                    EXPECT_FALSE(outer->isVisible());
                    EXPECT_TRUE(inner->isVisible());
                    EXPECT_TRUE(finished.empty()) << "the first run waits for the second";
                }
                PressOk(*inner);
                if (!outerFirst)
                {
                    // Its run over, the second box is gone; the first stays.
                    steps.Then([outer] {
                        EXPECT_EQ(OpenBoxes(), std::vector<QMessageBox*>{outer});
                        PressOk(*outer);
                    });
                }
            });
            UserClick(Button2());
            finished.push_back(QStringLiteral("Button2"));
        });
        UserClick(Button1());
        finished.push_back(QStringLiteral("Button1"));

        EXPECT_EQ(opened, (std::vector<QString>{kProDelphiReport, kProDelphi2Report}));
        EXPECT_EQ(finished,
                  (std::vector<QString>{QStringLiteral("Button2"), QStringLiteral("Button1")}));
        EXPECT_TRUE(OpenBoxes().empty());
    }
}

// Closing the main window ends the program even while boxes are open: every
// run returns, and Run with them.
TEST_F(MainWindow, ClosingTheMainWindowWithBoxesOpenEndsRun)
{
    int runsReturned = 0;
    IdleSteps steps;
    steps.Then([&] {
        steps.Then([&] {
            steps.Then([&] {
                EXPECT_EQ(OpenBoxes().size(), 2U);
                form_->Close();
            });
            UserClick(Button2());
            ++runsReturned;
        });
        UserClick(Button1());
        ++runsReturned;
    });
    Application->Run();

    EXPECT_EQ(runsReturned, 2);
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_FALSE(window_->isVisible());
}

} // namespace
