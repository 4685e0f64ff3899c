// What a user sees when something goes wrong: a failing handler is shown and
// the program runs on; a broken layout names its line.
#include "OpenBoxes.h"
#include "Watchdog.h"
#include "forms/Application.h"
#include "forms/EFormError.h"
#include "forms/LayoutBinder.h"
#include "forms/NameTable.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

namespace
{

class TProbeForm : public TForm
{
public:
    TButton* Button1 = nullptr;
    std::function<void()> onClick;

    explicit TProbeForm(forms::Component* owner) : TForm(owner) {}

    void Button1Click(TObject*) { onClick(); }

    const forms::NameTable& Names() const override
    {
        static const forms::NameTableOf<TProbeForm> table(
            "TProbeForm", {{"Button1", &TProbeForm::Button1}},
            {{"Button1Click", &TProbeForm::Button1Click}});
        return table;
    }
};

constexpr const char* kProbeLayout = R"(object Probe: TProbeForm
  Caption = 'Probe'
  object Button1: TButton
    Caption = 'Go'
    OnClick = Button1Click
  end
end
)";

class Failures : public testing::Test
{
protected:
    void SetUp() override
    {
        form_ = Owned<TProbeForm>(new TProbeForm(Application));
        forms::BindLayout(*form_, form_->Names(), kProbeLayout, "TPROBEFORM", 96);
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

TEST_F(Failures, AFailingHandlerIsShownAndTheProgramRunsOn)
{
    const struct
    {
        std::function<void()> fail;
        QString message;
    } cases[] = {
        {[] { throw Exception("\xBE\xCB\xB8\xB2 failed"); }, QStringLiteral("알림 failed")},
        {[] { throw std::runtime_error("plain failure"); }, QStringLiteral("plain failure")},
        // A byte that is no character is marked, not dropped; carriage returns break lines.
        {[] { throw Exception("\x81\x41<b>\xFF</b>\r\nnext\rlast"); },
         QStringLiteral("갂<b>\uFFFD</b>\nnext\nlast")},
        {[] { throw std::bad_alloc(); }, QStringLiteral("Out of memory")},
        {[] { throw 42; }, QString()},
    };
    for (const auto& c : cases)
    {
        form_->onClick = c.fail;
        const std::vector<SeenBox> seen = ClickAndCloseBoxes(Button());

        ASSERT_EQ(seen.size(), 1U);
        EXPECT_EQ(seen[0].title, QString::fromStdString(std::string(Application->Title().View())));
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

TEST(BrokenLayout, EachMistakeNamesItsLine)
{
    const struct
    {
        const char* layout;
        int line;
        const char* problem;
    } cases[] = {
        {"object P: TProbeForm\n  Colour = clBtnFace\nend\n", 2, "no property Colour"},
        {"object P: TProbeForm\n  Color = clPurple\nend\n", 2, "clPurple is not a colour"},
        {"object P: TProbeForm\n  Left = 'ten'\nend\n", 2, "Left takes a number"},
        {"object P: TProbeForm\n  OldCreateOrder = Maybe\nend\n", 2, "True or False"},
        {"object P: TProbeForm\n  Font.Style = [fsBlink]\nend\n", 2, "fsBlink"},
        {"object P: TForm2\nend\n", 1, "not TProbeForm"},
        {"object P: TProbeForm\n\n  object Button1: TLabel\n  end\nend\n", 3, "TLabel"},
        {"object P: TProbeForm\n  object Button3: TButton\n  end\nend\n", 2, "no field Button3"},
        {"object P: TProbeForm\n  object Button1: TButton\n    OnClick = Nope\n  end\nend\n", 3,
         "no handler Nope"},
        {"object P: TProbeForm\n  object Button1: TButton\n    Default = True\n  end\nend\n", 3,
         "no property Default"},
        {"object P: TProbeForm\n  object Button1: TButton\n  end\n  object Button1: TButton\n"
         "  end\nend\n",
         4, "used twice"},
        {"object P: TProbeForm\n  Left 10\nend\n", 2, "="},
    };
    for (const auto& c : cases)
    {
        const Owned<TProbeForm> form(new TProbeForm(Application));
        try
        {
            forms::BindLayout(*form, form->Names(), c.layout, "TPROBEFORM", 96);
            ADD_FAILURE() << "accepted:\n" << c.layout;
        }
        catch (const forms::EFormError& e)
        {
            const std::string message(e.Message().View());
            EXPECT_EQ(e.Line(), c.line) << message;
            EXPECT_NE(message.find("TPROBEFORM"), std::string::npos) << message;
            EXPECT_NE(message.find("line " + std::to_string(c.line)), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST(LayoutScaling, ALayoutStoredAtAnotherDensityIsScaledToTheScreen)
{
    const Owned<TProbeForm> form(new TProbeForm(Application));
    forms::BindLayout(*form, form->Names(), R"(object P: TProbeForm
  Left = 210
  Top = 111
  Width = 614
  Height = 192
  Font.Height = -12
  PixelsPerInch = 96
  object Button1: TButton
    Left = 40
    Top = 88
    Width = 465
    Height = 25
  end
end
)",
                      "TPROBEFORM", 144);
    // Positions on the screen stay; sizes and everything inside grow by half.
    EXPECT_EQ(form->BoundsRect(), (forms::Bounds{210, 111, 921, 288}));
    EXPECT_EQ(form->Button1->BoundsRect(), (forms::Bounds{60, 132, 698, 38}));
    EXPECT_EQ(form->Font().Height, -18);
}

} // namespace
