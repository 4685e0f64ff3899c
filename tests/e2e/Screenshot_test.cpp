#include "DesktopTest.h"
#include "OnlyTheseFonts.h"
#include "expected/Program.h"
#include "xdrive/Input.h"
#include "xdrive/Screenshot.h"
#include "xdrive/TempDir.h"
#include "xdrive/Windows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>

#include <cstddef>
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

// What one run of the program shows: its main window, and the box of each button in the
// order of expected::kButtons, each with its frame; and where each button lies in the
// picture of the main window.
struct Pictures
{
    QImage mainWindow;
    std::vector<QImage> boxes;
    std::vector<QRect> buttons;
};

class ScreenshotTest : public DesktopTest
{
protected:
    // Saves the window with its frame and reads the file back.
    QImage Shoot(xdrive::WindowId window, const std::filesystem::path& file)
    {
        std::filesystem::remove(file); // a picture from an earlier run must not pass for this one
        const auto frame = xdrive::OuterFrame(Server(), window);
        const auto saved = xdrive::SaveScreenshot(Server(), frame, file, xdrive::kStepTimeout);
        EXPECT_EQ(saved, frame) << file << ": the window is not wholly on the screen";
        QImage image(QString::fromStdString(file.string()));
        EXPECT_EQ(image.width(), frame.width) << file;
        EXPECT_EQ(image.height(), frame.height) << file;
        EXPECT_GT(DistinctColours(image), 1) << file << " is all one colour";
        return image;
    }

    // Runs the program, saves its pictures in the folder under their own names, and closes it.
    Pictures ShootARun(const std::filesystem::path& folder)
    {
        Pictures pictures;
        StartProgram();
        EXPECT_TRUE(xdrive::PollUntil(xdrive::kStepTimeout,
                                      [&] {
                                          return xdrive::OuterFrame(Server(), MainWindow()) ==
                                                 expected::kMainWindowArea;
                                      }))
            << "the main window did not settle at " << expected::kMainWindowArea;
        // The pointer where no button is, whatever an earlier run left under it.
        xdrive::Click(Server(), MainWindow(), {4, 4});
        pictures.mainWindow = Shoot(MainWindow(), folder / expected::kMainWindowPicture);
        const auto frame = xdrive::OuterFrame(Server(), MainWindow());
        const auto client = xdrive::ClientGeometry(Server(), MainWindow());
        for (const auto& button : expected::kButtons)
        {
            pictures.buttons.emplace_back(client.x - frame.x + button.area.x,
                                          client.y - frame.y + button.area.y, button.area.width,
                                          button.area.height);
            const auto box = OpenBox(button.area.Centre(), button.boxTitle);
            pictures.boxes.push_back(Shoot(box, folder / button.boxPicture));
            DismissBox(box, xdrive::Key::Return);
        }
        EXPECT_TRUE(EndedWith(CloseMainWindow(), 0));
        return pictures;
    }
};

TEST_F(ScreenshotTest, SavesTheMainWindowAndEachBoxWithItsFrameAndItsHangulDrawn)
{
    const Pictures shown = ShootARun(CLASSDEMO_SCREENSHOT_DIR);
    ASSERT_EQ(shown.boxes.size(), 2U);
    EXPECT_TRUE(shown.boxes[0] != shown.boxes[1])
        << "the two boxes look the same, though their titles differ";

    // The same run with no face that has Hangul, where each Hangul letter is an empty box:
    // every caption and every box must look otherwise under the tests' fonts. (The titles
    // are the window manager's to draw, with fonts of its own.)
    const xdrive::TempDir withoutHangul("without-hangul");
    ProgramEnvironment().Set("FONTCONFIG_FILE",
                             OnlyTheseFonts(withoutHangul.Path(), {kDejaVuSans}).string());
    const Pictures unlettered = ShootARun(withoutHangul.Path());
    ASSERT_EQ(unlettered.boxes.size(), shown.boxes.size());
    ASSERT_EQ(unlettered.mainWindow.size(), shown.mainWindow.size());
    for (std::size_t i = 0; i < expected::kButtons.size(); ++i)
    {
        const auto& button = expected::kButtons[i];
        EXPECT_TRUE(shown.mainWindow.copy(shown.buttons[i]) !=
                    unlettered.mainWindow.copy(unlettered.buttons[i]))
            << button.name << "'s caption looks as it does with no Hangul font";
        EXPECT_TRUE(shown.boxes[i] != unlettered.boxes[i])
            << "the box of " << button.name << " looks as it does with no Hangul font";
    }
}

} // namespace
} // namespace e2e
