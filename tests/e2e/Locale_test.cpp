// The window's title reads right in both of the properties that carry it, whatever the
// locale the program was started in.
#include "DesktopTest.h"
#include "FreshSessionTest.h"
#include "OtherClient.h"
#include "expected/Program.h"
#include "xdrive/Windows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace e2e
{
namespace
{

struct Locale
{
    const char* name;
    const char* value;
};

void PrintTo(const Locale& locale, std::ostream* out)
{
    *out << locale.value;
}

class TitleUnderLocale : public FreshSessionTest, public ::testing::WithParamInterface<Locale>
{
};

TEST_P(TitleUnderLocale, IsTheCaptionInBothNameProperties)
{
    ProgramEnvironment().Unset("LC_ALL").Unset("LC_CTYPE").Unset("LANGUAGE");
    ProgramEnvironment().Set("LANG", GetParam().value).Set("LC_ALL", GetParam().value);
    const auto window = StartProgram();

    EXPECT_EQ(NetWmName(DisplayName(), window), std::string(expected::kMainTitle))
        << "_NET_WM_NAME";
    EXPECT_EQ(WmNameAsUtf8(DisplayName(), window), std::string(expected::kMainTitle)) << "WM_NAME";
}

INSTANTIATE_TEST_SUITE_P(Locales, TitleUnderLocale,
                         ::testing::Values(Locale{"Plain", "C"}, Locale{"Posix", "POSIX"},
                                           Locale{"Utf8", "C.UTF-8"}),
                         CaseName<Locale>);

} // namespace
} // namespace e2e
