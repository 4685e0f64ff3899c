#include "Environment.h"
#include "Expected.h"
#include "RunningProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace driver
{
namespace
{

// The program built with a mistake in its layout shows the failure once, in a
// box titled with the program's name and in the user's language, opens no main
// window, and exits with 1 once the box is closed.
TEST(StartupFailure, ABrokenLayoutIsShownAndTheProgramExitsWithOne)
{
    RunningProgram program(EnvironmentValue(L"CLASSDEMO_BROKEN_PROGRAM"));
    const HWND box = program.WaitForWindowTitled(L"#32770", L"classdemo-broken-layout");
    ASSERT_NE(box, nullptr) << "no box titled with the program's name opened";
    const std::wstring expected =
        EnvironmentValue(L"CLASSDEMO_LANGUAGE") == L"ko"
            ? L"TFORM1의 5번째 줄을 읽을 수 없습니다: TForm1에는 속성 Colour이(가) 없습니다"
            : L"Error reading TFORM1 at line 5: TForm1 has no property Colour";
    EXPECT_EQ(BoxText(box), expected);
    EXPECT_TRUE(program.Windows(nullptr).empty()) << "a window opened from a broken layout";
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.WaitForExit(), 1U);
}

// The script runs the driver once under each locale; this proves it got the
// one it asked for (the program inherits the same).
TEST(Locale, IsTheOneTheScriptAskedFor)
{
    EXPECT_EQ(GetACP(),
              static_cast<UINT>(std::stoul(EnvironmentValue(L"CLASSDEMO_ANSI_CODE_PAGE"))));
}

} // namespace
} // namespace driver
