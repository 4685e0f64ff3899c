// How the main window looks, as far as its layout and its icon decide it: the
// form's colour, the font's colour and style, and the program's icon.
#include "ShownMainWindow.h"
#include "Watchdog.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdint>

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
    for (const QWidget* widget :
         {&window, static_cast<QWidget*>(buttons_[0]), static_cast<QWidget*>(buttons_[1])})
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

} // namespace
