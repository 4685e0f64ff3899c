// On a machine without a Korean font the program still starts; when no font it can use has
// Hangul, it says once which package to install.
#include "DesktopTest.h"
#include "FreshSessionTest.h"
#include "xdrive/Input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <vector>

namespace e2e
{
namespace
{

struct Fonts
{
    const char* name;
    std::vector<std::filesystem::path> files; // all the fonts there are
    bool hangul;
};

void PrintTo(const Fonts& fonts, std::ostream* out)
{
    *out << fonts.name;
}

class WithTheseFontsOnly : public FreshSessionTest, public ::testing::WithParamInterface<Fonts>
{
protected:
    void SetUp() override
    {
        // Each font linked into a folder of its own, and a fontconfig configuration that
        // knows that folder and nothing else.
        const auto fonts = fontsDir_.Path() / "fonts";
        std::filesystem::create_directories(fonts);
        for (const auto& file : GetParam().files)
        {
            std::filesystem::create_symlink(file, fonts / file.filename());
        }
        const auto config = fontsDir_.Path() / "fonts.conf";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                                 "\"fonts.dtd\">\n<fontconfig>\n  <dir>"
                              << fonts.string() << "</dir>\n  <cachedir>"
                              << (fontsDir_.Path() / "cache").string()
                              << "</cachedir>\n</fontconfig>\n";
        ProgramEnvironment().Set("FONTCONFIG_FILE", config.string());
        // Whatever else the program may say on a fresh session is no matter here.
        ProgramEnvironment().Set("XDG_RUNTIME_DIR",
                                 fontsDir_.MakePrivateSubdir("runtime").string());
    }

    xdrive::TempDir fontsDir_{"fonts"};
};

TEST_P(WithTheseFontsOnly, TheProgramStartsAndSaysOnceIfNoneHasHangul)
{
    xdrive::RequestClose(Server(), StartProgram());
    EXPECT_TRUE(EndedWith(WaitForExit(), 0));

    const std::string said = TheProgram().StandardError();
    if (GetParam().hangul)
    {
        EXPECT_EQ(said, "");
    }
    else
    {
        EXPECT_TRUE(AtMostOneLine(said));
        EXPECT_NE(said.find("fonts-baekmuk"), std::string::npos) << said;
    }
}

const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A font with Hangul that the layout does not name.
const std::filesystem::path kMyeongjo = "/usr/share/fonts/truetype/nanum/NanumMyeongjo.ttf";

INSTANTIATE_TEST_SUITE_P(
    Machines, WithTheseFontsOnly,
    ::testing::Values(Fonts{"NoFontAtAll", {}, false}, Fonts{"OnlyDejaVu", {kDejaVu}, false},
                      Fonts{"AHangulFontOfAnotherName", {kDejaVu, kMyeongjo}, true}),
    CaseName<Fonts>);

} // namespace
} // namespace e2e
