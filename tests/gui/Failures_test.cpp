// What a user sees when a handler fails: the failure's text, decoded, in a box
// titled with the program's name, and the program runs on. Which failures
// reach the box, and with what bytes, the unit tests check on a recording backend.
#include "OpenBoxes.h"
#include "ProbeForm.h"
#include "UserClick.h"
#include "Watchdog.h"
#include "forms/Application.h"
#include "forms/LayoutBinder.h"
#include "forms/MessageBox.h"
#include "rtl/Exception.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace
{

constexpr const char* kProbeLayout = R"(object Probe: TProbeForm
  Caption = 'Probe'
  object Button1: TButton
    Caption = 'Go'
    OnClick = Button1Click
  end
end
)";

QMessageBox* OnlyBoxWith(QMessageBox::Icon icon)
{
    QMessageBox* found = nullptr;
    for (QMessageBox* box : OpenBoxes())
    {
        if (box->icon() == icon)
        {
            EXPECT_EQ(found, nullptr) << "more than one box with the icon";
            found = box;
        }
    }
    return found;
}

class Failures : public testing::Test
{
protected:
    void SetUp() override
    {
        form_ = Owned<TProbeForm>(new TProbeForm(Application));
        Application->OpenWindow(*form_);
        forms::BindLayout(*form_, form_->Names(), kProbeLayout, "TPROBEFORM");
        form_->Show();
    }

    QPushButton& Button() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Probe"))
            {
                return *widget->findChild<QPushButton*>();
            }
        }
        throw std::logic_error("the probe window is not on screen");
    }

    Owned<TProbeForm> form_;
    Watchdog watchdog_;
};

TEST_F(Failures, AFailingHandlersTextIsShownAsWrittenAndTheProgramRunsOn)
{
    const struct
    {
        std::function<void()> fail;
        QString message;
    } cases[] = {
        {[] { throw Exception("\xBE\xCB\xB8\xB2 failed"); }, QStringLiteral("알림 failed")},
        // A byte that is no character is marked, not dropped; carriage returns break lines.
        {[] { throw Exception("\x81\x41<b>\xFF</b>\r\nnext\rlast"); },
         QStringLiteral("갂<b>\uFFFD</b>\nnext\nlast")},
    };
    for (const auto& c : cases)
    {
        form_->onClick = c.fail;
        const std::vector<SeenBox> seen = ClickAndCloseBoxes(Button());

        ASSERT_EQ(seen.size(), 1U);
        // The program's own file name, not text of the program's code page.
        EXPECT_EQ(seen[0].title,
                  QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        EXPECT_EQ(seen[0].text, c.message);
        EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(seen[0].plainText);
    }

    // And the window still answers.
    bool clicked = false;
    form_->onClick = [&clicked] { clicked = true; };
    QTest::mouseClick(&Button(), Qt::LeftButton);
    EXPECT_TRUE(clicked);
}

// As on Windows, where the failure's box is owned by the main window: it blocks that window,
// and a report box opened before it can still be read and closed.
TEST_F(Failures, TheFailureBoxBlocksTheMainWindowAloneNotTheBoxesAlreadyOpen)
{
    int clicks = 0;
    form_->onClick = [&clicks] {
        if (++clicks == 1)
        {
            MessageBoxA(nullptr, "report", "Report", MB_OK | MB_ICONWARNING);
        }
        else
        {
            throw Exception("failed");
        }
    };
    int clicksBehindTheFailure = 0;
    bool reportClosedBehindTheFailure = false;
    IdleSteps steps;
    steps.Then([&] {
        QMessageBox* report = OnlyBoxWith(QMessageBox::Warning);
        ASSERT_NE(report, nullptr);
        steps.Then([&, report] {
            QMessageBox* failure = OnlyBoxWith(QMessageBox::Critical);
            ASSERT_NE(failure, nullptr);
            UserClick(Button());
            clicksBehindTheFailure = clicks;
            UserClick(*report->button(QMessageBox::Ok));
            reportClosedBehindTheFailure = !report->isVisible();
            PressOk(*failure);
        });
        UserClick(Button());
    });
    UserClick(Button());

    EXPECT_EQ(clicksBehindTheFailure, 2) << "the main window took a click behind the failure";
    EXPECT_TRUE(reportClosedBehindTheFailure) << "the open report box was blocked too";
    EXPECT_TRUE(OpenBoxes().empty());
}

} // namespace
