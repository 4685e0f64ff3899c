#include "FontsAndColours.h"

#include "desktop/HangulFont.h"

#include <QApplication>
#include <QStringList>
#include <QTextLayout>

#include <variant>

namespace qtbackend
{

namespace
{

// The typeface the layer asks for, with the faces that stand in for its face here.
QFont FontFor(const forms::backend::Typeface& font)
{
    QFont qfont;
    qfont.setFamilies(FamiliesFor(QString::fromStdU16String(font.face)));
    qfont.setPixelSize(font.pixelSize);
    qfont.setBold((font.style & forms::kBold) != 0);
    qfont.setItalic((font.style & forms::kItalic) != 0);
    qfont.setUnderline((font.style & forms::kUnderline) != 0);
    qfont.setStrikeOut((font.style & forms::kStrikeOut) != 0);
    return qfont;
}

// Behind the faces asked for, the one fontconfig chooses among them with Hangul.
QFont WithHangulFace(QFont font)
{
    QStringList families = font.families();
    if (const auto hangul = HangulFaceFor(families); hangul && !families.contains(*hangul))
    {
        families << *hangul;
        font.setFamilies(families);
    }
    return font;
}

} // namespace

QFont BoxFont(const QWidget* mainWindow)
{
    QFont font = QApplication::font();
    const QStringList hangulOf =
        mainWindow != nullptr ? mainWindow->font().families() : QStringList{font.family()};
    if (const auto hangul = HangulFaceFor(hangulOf))
    {
        font.setFamilies({font.family(), *hangul});
    }
    return font;
}

void LoadBoxFonts(const QWidget& mainWindow)
{
    // A letter of each script a box shows, laid out as a box lays out its text: the toolkit
    // loads a font for each script a text holds.
    const QString sample = QStringLiteral("가 A 0");
    for (const QFont& font :
         {BoxFont(&mainWindow), QApplication::font(), QApplication::font("QMdiSubWindowTitleBar")})
    {
        QTextLayout layout(sample, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
}

void ApplyFont(QWidget& widget, const forms::backend::Typeface& font, QPalette::ColorRole textRole)
{
    const QFont asked = FontFor(font);
    widget.setFont(widget.window()->isVisible() ? WithHangulFace(asked) : asked);
    QPalette palette = widget.palette();
    palette.setColor(textRole, ColorFor(font.color, palette));
    widget.setPalette(palette);
}

void GiveHangulFaces(QWidget& window)
{
    window.setFont(WithHangulFace(window.font()));
    for (QWidget* widget : window.findChildren<QWidget*>())
    {
        // A box owned by the window is a window of its own, with its own font.
        if (widget->window() == &window && widget->testAttribute(Qt::WA_SetFont))
        {
            widget->setFont(WithHangulFace(widget->font()));
        }
    }
}

QColor ColorFor(forms::Color color, const QPalette& palette)
{
    if (const auto* rgb = std::get_if<forms::Rgb>(&color))
    {
        return QColor(rgb->red, rgb->green, rgb->blue);
    }
    switch (std::get<forms::SystemColor>(color))
    {
    case forms::SystemColor::Window:
        return palette.color(QPalette::Base);
    case forms::SystemColor::WindowText:
        return palette.color(QPalette::WindowText);
    case forms::SystemColor::ButtonFace:
        return palette.color(QPalette::Button);
    case forms::SystemColor::ButtonText:
        return palette.color(QPalette::ButtonText);
    }
    return palette.color(QPalette::WindowText);
}

} // namespace qtbackend
