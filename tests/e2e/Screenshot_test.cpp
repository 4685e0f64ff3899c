#include "DesktopTest.h"
#include "ExpectedProgram.h"
#include "xdrive/Screenshot.h"
#include "xdrive/Windows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>

#include <filesystem>

namespace e2e
{
namespace
{

qsizetype distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

class ScreenshotTest : public DesktopTest
{
protected:
    // Saves the window with its frame and reads the file back.
    QImage shoot(xdrive::WindowId window, const char* name)
    {
        const auto file = std::filesystem::path(CLASSDEMO_SCREENSHOT_DIR) / name;
        std::filesystem::remove(file); // a picture from an earlier run must not pass for this one
        const auto frame = xdrive::outerFrame(x(), window);
        const auto saved = xdrive::saveScreenshot(x(), frame, file, stepTimeout);
        EXPECT_EQ(saved, frame) << name << ": the window is not wholly on the screen";
        QImage image(QString::fromStdString(file.string()));
        EXPECT_EQ(image.width(), frame.width) << file;
        EXPECT_EQ(image.height(), frame.height) << file;
        EXPECT_GT(distinctColours(image), 1) << file << " is all one colour";
        return image;
    }
};

TEST_F(ScreenshotTest, SavesTheMainWindowAndEachBoxWithItsFrame)
{
    startProgram();
    ASSERT_TRUE(xdrive::pollUntil(
        stepTimeout, [&] { return xdrive::outerFrame(x(), mainWindow()) == mainWindowArea; }))
        << "the main window did not settle at " << mainWindowArea;
    shoot(mainWindow(), "window.png");

    struct BoxShot
    {
        ExpectedButton button;
        const char* file;
        QImage image;
    };
    BoxShot boxes[] = {{button1, "box-button1.png", {}}, {button2, "box-button2.png", {}}};
    for (auto& shot : boxes)
    {
        const auto box = openBox(shot.button.area.centre(), shot.button.boxTitle);
        shot.image = shoot(box, shot.file);
        dismissBox(box, xdrive::Key::Return);
    }
    EXPECT_TRUE(boxes[0].image != boxes[1].image)
        << "the two boxes look the same, though their titles differ";

    EXPECT_TRUE(endedWith(closeMainWindow(), 0));
}

} // namespace
} // namespace e2e
