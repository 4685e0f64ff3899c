// How the main window looks, as far as its layout and its icon decide it: the
// form's colour, the font's colour and style, the program's icon, and its
// Korean texts drawn, not shown as empty boxes.
#include "HangulGlyphs.h"
#include "OpenBoxes.h"
#include "ProbeForm.h"
#include "ShownMainWindow.h"
#include "UserClick.h"
#include "Watchdog.h"
#include "forms/LayoutBinder.h"

#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

class Appearance : public ShownMainWindow
{
protected:
    Watchdog watchdog_;
};

TEST_F(Appearance, TheFormIsButtonFaceAndItsTextIsWindowTextInAPlainFont)
{
    // The system's colours, as the layout names them.
    const QPalette system = QApplication::palette();
    const QColor buttonFace = system.color(QPalette::Button);
    const QColor windowText = system.color(QPalette::WindowText);
    ASSERT_NE(buttonFace, system.color(QPalette::Base)) << "the style cannot tell them apart";

    QWidget& window = *window_;
    EXPECT_EQ(window.palette().color(QPalette::Window).name(), buttonFace.name());
    EXPECT_TRUE(window.autoFillBackground()) << "the colour must be painted";
    // Where no button is, the window shows its colour.
    const QImage picture = window.grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() - 4, picture.height() - 4).name(),
              buttonFace.name());

    EXPECT_EQ(window.palette().color(QPalette::WindowText).name(), windowText.name());
    std::vector<const QWidget*> widgets{&window};
    widgets.insert(widgets.end(), buttons_.begin(), buttons_.end());
    for (const QWidget* widget : widgets)
    {
        const QFont font = widget->font();
        EXPECT_FALSE(font.bold() || font.italic() || font.underline() || font.strikeOut())
            << font.toString().toStdString();
        EXPECT_EQ(font.weight(), QFont::Normal);
    }
    for (const QPushButton* button : buttons_)
    {
        EXPECT_EQ(button->palette().color(QPalette::ButtonText).name(), windowText.name());
    }
}

// The stored face is asked for first, as stored. 굴림 goes by two names, and a Linux desktop
// carries it under neither: behind it, under either name in any case, come the other name and
// the faces that draw its texts alike. Before the window shows, nothing else is behind them.
TEST(Typefaces, TheStoredFaceComesFirstAndGulimsStandInsBehindIt)
{
    const QString gulim = QStringLiteral("굴림");
    const QString latin = QStringLiteral("Gulim");
    const QStringList standIns{QStringLiteral("Baekmuk Gulim"), QStringLiteral("NanumGothic")};
    const struct
    {
        const char* stored;
        QStringList families;
    } cases[] = {
        {"#44404#47548", QStringList{gulim, latin} + standIns},
        {"'Gulim'", QStringList{latin, gulim} + standIns},
        {"'gULIM'", QStringList{QStringLiteral("gULIM"), gulim} + standIns},
        // Other faces, however near the name, are asked for alone.
        {"'Arial'", {QStringLiteral("Arial")}},
        {"'GulimChe'", {QStringLiteral("GulimChe")}},
        {"#44404#47548#52404", {QStringLiteral("굴림체")}},
    };
    int made = 0;
    for (const auto& c : cases)
    {
        const Owned<TProbeForm> form(new TProbeForm(Application));
        Application->OpenWindow(*form);
        // A caption of the case's own: the window of the case before may not be gone yet.
        const std::string caption = "Faces " + std::to_string(++made);
        const std::string layout = "object P: TProbeForm\n  Caption = '" + caption +
                                   "'\n  Font.Name = " + c.stored +
                                   "\n  object Button1: TButton\n  end\nend\n";
        forms::BindLayout(*form, form->Names(), layout.c_str(), "TPROBEFORM");
        const QWidget* window = nullptr;
        for (const QWidget* widget : QApplication::topLevelWidgets())
        {
            if (widget->windowTitle() == QString::fromStdString(caption))
            {
                window = widget;
            }
        }
        ASSERT_NE(window, nullptr) << "no window for the layout with " << c.stored;
        const auto* button = window->findChild<QPushButton*>();
        ASSERT_NE(button, nullptr) << c.stored;
        EXPECT_EQ(window->font().families(), c.families) << c.stored;
        EXPECT_EQ(button->font().families(), c.families) << c.stored;
    }
}

std::uint16_t Word(const QByteArray& bytes, int at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8U);
}

TEST_F(Appearance, TheIconIsTheResourcesOneImageOf32By32In16Colours)
{
    QFile file(QStringLiteral(CLASSDEMO_ICON_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The icon directory: one image, 32 by 32, 16 colours, 4 bits a pixel.
    ASSERT_GE(bytes.size(), 22);
    EXPECT_EQ(Word(bytes, 2), 1U) << "an icon";
    EXPECT_EQ(Word(bytes, 4), 1U) << "one image";
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 32U);
    EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 32U);
    EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 16U);
    EXPECT_EQ(Word(bytes, 12), 4U);

    const QImage stored = QImage::fromData(bytes, "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(stored.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 32; ++x)
        {
            if (qAlpha(stored.pixel(x, y)) != 0)
            {
                colours.insert(stored.pixel(x, y));
            }
        }
    }
    EXPECT_LE(colours.size(), 16);
    EXPECT_GT(colours.size(), 1) << "a picture, not a blank";

    // The program's icon is that picture, pixel for pixel.
    const QIcon icon = QApplication::windowIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32), stored);
    EXPECT_EQ(window_->windowIcon().cacheKey(), icon.cacheKey());
}

// A face without Hangul draws the same empty box (its glyph 0) for every letter it lacks: each
// Hangul letter must be a glyph of a face that has it, in the font the widget draws with.
testing::AssertionResult DrawsItsHangul(const QString& line, const QFont& font)
{
    const QList<QGlyphRun> runs = GlyphRunsOf(line, font);
    for (const char32_t c : line.toUcs4())
    {
        if (!IsHangul(c))
        {
            continue;
        }
        const QString letter = QString::fromUcs4(&c, 1);
        const bool drawn = std::any_of(runs.begin(), runs.end(), [c](const QGlyphRun& run) {
            return DrawsWithItsOwnGlyph(run, c);
        });
        if (!drawn)
        {
            QStringList faces;
            for (const QGlyphRun& run : runs)
            {
                faces << run.rawFont().familyName();
            }
            return testing::AssertionFailure()
                   << "'" << letter.toStdString() << "' of \"" << line.toStdString()
                   << "\" has no glyph in the faces that draw it ("
                   << faces.join(", ").toStdString() << ") with the font "
                   << font.toString().toStdString();
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult DrawsItsHangul(const QWidget& widget, const QString& text)
{
    for (const QString& line : text.split(u'\n'))
    {
        if (auto drawn = DrawsItsHangul(line, widget.font()); !drawn)
        {
            return drawn;
        }
    }
    return testing::AssertionSuccess();
}

TEST_F(Appearance, TheCaptionsAndTheBoxesTextsAreDrawnInFacesThatHaveIt)
{
    for (QPushButton* button : buttons_)
    {
        EXPECT_TRUE(DrawsItsHangul(*button, button->text()));

        int boxes = 0;
        IdleSteps steps;
        steps.Then([&boxes] {
            for (QMessageBox* box : OpenBoxes())
            {
                ++boxes;
                const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                EXPECT_NE(label, nullptr) << "no label holds the box's text";
                if (label != nullptr)
                {
                    EXPECT_TRUE(DrawsItsHangul(*label, label->text()));
                }
                PressOk(*box);
            }
        });
        UserClick(*button);
        EXPECT_EQ(boxes, 1);
    }
}

} // namespace
