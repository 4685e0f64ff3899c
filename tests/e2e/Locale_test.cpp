// The window's title reads right in both of the properties that carry it, whatever the
// locale the program was started in.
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
    environment().unset("LC_ALL").unset("LC_CTYPE").unset("LANGUAGE");
    environment().set("LANG", GetParam().value).set("LC_ALL", GetParam().value);
    const auto window = startProgram();

    EXPECT_EQ(xdrive::title(x(), window), std::string(expected::mainTitle)) << "_NET_WM_NAME";
    EXPECT_EQ(wmNameAsUtf8(x().displayName(), window), std::string(expected::mainTitle))
        << "WM_NAME";
}

INSTANTIATE_TEST_SUITE_P(Locales, TitleUnderLocale,
                         ::testing::Values(Locale{"Plain", "C"}, Locale{"Posix", "POSIX"},
                                           Locale{"Utf8", "C.UTF-8"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
} // namespace e2e
