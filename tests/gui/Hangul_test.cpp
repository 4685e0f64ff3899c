// The Korean texts are drawn, not shown as empty boxes: every Hangul letter of
// the buttons' captions and of the boxes' texts comes out as a glyph of a face
// that has it, in the font each widget draws with. A face without Hangul draws
// the same empty box for every letter it lacks (its glyph 0).
#include "OpenBoxes.h"
#include "ProgramWindow.h"
#include "TForm1.h"
#include "UserClick.h"
#include "Watchdog.h"
#include "forms/Application.h"

#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

bool IsHangul(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xAC00 && c <= 0xD7A3);
}

// Lays the line out as the widget would and looks at the glyphs it becomes.
testing::AssertionResult DrawsItsHangul(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const char32_t c : line.toUcs4())
    {
        if (!IsHangul(c))
        {
            continue;
        }
        const QString letter = QString::fromUcs4(&c, 1);
        const bool drawn = std::any_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
            const QRawFont face = run.rawFont();
            const QList<quint32> glyph = face.glyphIndexesForString(letter);
            return face.supportsCharacter(c) && glyph.size() == 1 && glyph[0] != 0 &&
                   run.glyphIndexes().contains(glyph[0]);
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

class Hangul : public testing::Test
{
protected:
    void SetUp() override
    {
        Application->CreateForm(&form_);
        form_->Show();
        shown_ = FindProgramWindow();
        ASSERT_NE(shown_.window, nullptr);
        ASSERT_EQ(shown_.buttons.size(), 2);
    }
    void TearDown() override { Free(form_); }

    TForm1* form_ = nullptr;
    ProgramWindow shown_;
    Watchdog watchdog_;
};

TEST_F(Hangul, TheCaptionsAndTheBoxesTextsAreDrawnInFacesThatHaveIt)
{
    for (QPushButton* button : shown_.buttons)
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
