#include "DesktopTest.h"
#include "expected/Program.h"
#include "xdrive/Screenshot.h"
#include "xdrive/Windows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>

#include <filesystem>
#include <string_view>
#include <vector>

namespace e2e
{
namespace
{

qsizetype DistinctColours(const QImage& image)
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
    QImage Shoot(xdrive::WindowId window, std::string_view name)
    {
        const auto file = std::filesystem::path(CLASSDEMO_SCREENSHOT_DIR) / name;
        std::filesystem::remove(file); // a picture from an earlier run must not pass for this one
        const auto frame = xdrive::OuterFrame(Server(), window);
        const auto saved = xdrive::SaveScreenshot(Server(), frame, file, xdrive::kStepTimeout);
        EXPECT_EQ(saved, frame) << name << ": the window is not wholly on the screen";
        QImage image(QString::fromStdString(file.string()));
        EXPECT_EQ(image.width(), frame.width) << file;
        EXPECT_EQ(image.height(), frame.height) << file;
        EXPECT_GT(DistinctColours(image), 1) << file << " is all one colour";
        return image;
    }
};

TEST_F(ScreenshotTest, SavesTheMainWindowAndEachBoxWithItsFrame)
{
    StartProgram();
    ASSERT_TRUE(xdrive::PollUntil(
        xdrive::kStepTimeout,
        [&] { return xdrive::OuterFrame(Server(), MainWindow()) == expected::kMainWindowArea; }))
        << "the main window did not settle at " << expected::kMainWindowArea;
    Shoot(MainWindow(), expected::kMainWindowPicture);

    std::vector<QImage> pictures;
    for (const auto& button : expected::kButtons)
    {
        const auto box = OpenBox(button.area.Centre(), button.boxTitle);
        pictures.push_back(Shoot(box, button.boxPicture));
        DismissBox(box, xdrive::Key::Return);
    }
    EXPECT_TRUE(pictures.at(0) != pictures.at(1))
        << "the two boxes look the same, though their titles differ";

    EXPECT_TRUE(EndedWith(CloseMainWindow(), 0));
}

} // namespace
} // namespace e2e
