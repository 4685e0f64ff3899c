// With one set of Korean fonts alone on the machine (a fontconfig file of the test's own names
// only them), the buttons and the box beside them draw their Hangul in one face, the sans face
// that fontconfig chooses for the layout's font.
#include "HangulGlyphs.h"
#include "OpenBoxes.h"
#include "ShownMainWindow.h"
#include "UserClick.h"
#include "Watchdog.h"

#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class HangulFace : public ShownMainWindow
{
protected:
    // The face that set gives, as the test's run names it.
    const QString expected_ = QString::fromUtf8(std::getenv("CLASSDEMO_EXPECTED_HANGUL_FACE"));
    Watchdog watchdog_;
};

// Every letter drawn, each in the expected face.
testing::AssertionResult AllIn(const QStringList& faces, const QString& expected,
                               const QString& where)
{
    const QSet<QString> seen(faces.begin(), faces.end());
    if (faces.isEmpty() || seen != QSet<QString>{expected})
    {
        return testing::AssertionFailure()
               << where.toStdString() << " draws its Hangul in ["
               << QStringList(seen.begin(), seen.end()).join(", ").toStdString() << "], not all in "
               << expected.toStdString();
    }
    return testing::AssertionSuccess();
}

TEST_F(HangulFace, TheButtonsAndTheBoxDrawTheirHangulInTheSansFaceFontconfigChooses)
{
    ASSERT_FALSE(expected_.isEmpty()) << "CLASSDEMO_EXPECTED_HANGUL_FACE names no face";
    for (QPushButton* button : buttons_)
    {
        EXPECT_TRUE(AllIn(HangulFacesOf(button->text(), button->font()), expected_,
                          QStringLiteral("the button \"%1\"").arg(button->text())));
    }
    int boxes = 0;
    IdleSteps steps;
    steps.Then([&] {
        for (QMessageBox* box : OpenBoxes())
        {
            ++boxes;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            EXPECT_NE(label, nullptr) << "no label holds the box's text";
            if (label != nullptr)
            {
                EXPECT_TRUE(AllIn(HangulFacesOf(label->text(), label->font()), expected_,
                                  QStringLiteral("the box's text")));
            }
            PressOk(*box);
        }
    });
    UserClick(*buttons_.front());
    EXPECT_EQ(boxes, 1);
}

} // namespace
