// On a machine without a Korean font the program still starts; when no font it can use has
// Hangul, it says once which package to install.
#include "DesktopTest.h"
#include "FreshSessionTest.h"
#include "OnlyTheseFonts.h"
#include "xdrive/Input.h"

#include <gtest/gtest.h>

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
        ProgramEnvironment().Set("FONTCONFIG_FILE",
                                 OnlyTheseFonts(fontsDir_.Path(), GetParam().files).string());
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

// A font with Hangul that the layout does not name.
const std::filesystem::path kMyeongjo = "/usr/share/fonts/truetype/nanum/NanumMyeongjo.ttf";

INSTANTIATE_TEST_SUITE_P(
    Machines, WithTheseFontsOnly,
    ::testing::Values(Fonts{"NoFontAtAll", {}, false}, Fonts{"OnlyDejaVu", {kDejaVuSans}, false},
                      Fonts{"AHangulFontOfAnotherName", {kDejaVuSans, kMyeongjo}, true}),
    CaseName<Fonts>);

} // namespace
} // namespace e2e
