#include "QtStyle.h"

#include "desktop/HangulFont.h"

#include <QApplication>
#include <QStringList>

#include <algorithm>

namespace qtbackend
{

QFont FontFor(const forms::Font& font)
{
    const QString name = QString::fromStdU16String(font.Name);
    // No Linux font carries the name 굴림: these are the faces of that name and style that
    // Linux has, for fontconfig to choose from.
    const bool gulim = name == u"굴림" || name.compare(u"Gulim", Qt::CaseInsensitive) == 0;
    QStringList families =
        gulim ? QStringList{QStringLiteral("Gulim"), QStringLiteral("굴림"),
                            QStringLiteral("Baekmuk Gulim"), QStringLiteral("NanumGothic")}
              : QStringList{name};
    if (const auto hangul = HangulFaceFor(families); hangul && !families.contains(*hangul))
    {
        families << *hangul;
    }
    QFont qfont;
    qfont.setFamilies(families);
    // A negative height is the character height; a positive one the cell
    // height, which for these fonts is near enough the same size to ask for.
    qfont.setPixelSize(std::max(1, font.Height < 0 ? -font.Height : font.Height));
    qfont.setBold((font.Style & forms::kBold) != 0);
    qfont.setItalic((font.Style & forms::kItalic) != 0);
    qfont.setUnderline((font.Style & forms::kUnderline) != 0);
    qfont.setStrikeOut((font.Style & forms::kStrikeOut) != 0);
    return qfont;
}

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

void ApplyFont(QWidget& widget, const forms::Font& font, QPalette::ColorRole textRole)
{
    widget.setFont(FontFor(font));
    QPalette palette = widget.palette();
    palette.setColor(textRole, ColorFor(font.Color, palette));
    widget.setPalette(palette);
}

QColor ColorFor(forms::Color color, const QPalette& palette)
{
    switch (color)
    {
    case clWindow:
        return palette.color(QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::WindowText);
    case clBtnFace:
        return palette.color(QPalette::Button);
    case clBtnText:
        return palette.color(QPalette::ButtonText);
    default:
        return QColor(static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8U) & 0xFFU),
                      static_cast<int>((color >> 16U) & 0xFFU));
    }
}

} // namespace qtbackend
