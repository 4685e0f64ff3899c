// Names in a layout are the same whatever the case of their ASCII letters, and
// only of their letters. The characters just outside the alphabet stand as far
// from each other as a letter from its twin ('@' and '`' before A and a, '['
// and '{' after Z and z), so a fold that reaches one code too far on either end
// makes them match.
#include "OnRecordingBackend.h"
#include "ProbeForm.h"
#include "forms/EFormError.h"
#include "forms/FormText.h"
#include "forms/NameTable.h"
#include "forms/SameName.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const struct Twins
{
    char upper;
    char lower;
    bool same;
} kTwins[] = {
    {'@', '`', false},
    {'A', 'a', true},
    {'Z', 'z', true},
    {'[', '{', false},
};

// Inside a longer name, as layouts write them.
std::string Name(char c)
{
    return std::string("On") + c + "Click";
}

TEST(NameCase, LettersMatchTheirOtherCaseAndTheirNeighboursNever)
{
    for (const Twins& t : kTwins)
    {
        const std::string upper = Name(t.upper);
        const std::string lower = Name(t.lower);
        EXPECT_EQ(forms::SameName(upper, lower), t.same) << upper << " and " << lower;
        EXPECT_EQ(forms::SameName(lower, upper), t.same) << lower << " and " << upper;
        EXPECT_EQ(forms::FoldedName(upper) == forms::FoldedName(lower), t.same)
            << forms::FoldedName(upper) << " and " << forms::FoldedName(lower);
        EXPECT_TRUE(forms::SameName(upper, upper)) << upper;
        EXPECT_TRUE(forms::SameName(lower, lower)) << lower;
    }
}

TEST(NameCase, TheReaderTakesAPropertyInTheOtherCaseForTheSameOne)
{
    for (const Twins& t : kTwins)
    {
        if (!t.same)
        {
            continue; // no name of a layout holds the neighbours
        }
        const std::string layout =
            "object F: TF\n  " + Name(t.upper) + " = 1\n  " + Name(t.lower) + " = 2\nend\n";
        EXPECT_THROW(forms::ReadFormText(layout, "TF"), forms::EFormError) << layout;
    }
}

using NameCaseInTheBinder = OnRecordingBackend;

TEST_F(NameCaseInTheBinder, FindsAHandlerUnderItsNameInTheOtherCaseOnly)
{
    TProbeForm form(&application_);
    for (const Twins& t : kTwins)
    {
        const std::string upper = Name(t.upper);
        const std::string lower = Name(t.lower);
        const forms::NameTableOf<TProbeForm> byUpper("TProbeForm",
                                                     {{"Button1", &TProbeForm::Button1}},
                                                     {{upper, &TProbeForm::Button1Click}});
        const forms::NameTableOf<TProbeForm> byLower("TProbeForm",
                                                     {{"Button1", &TProbeForm::Button1}},
                                                     {{lower, &TProbeForm::Button1Click}});
        EXPECT_EQ(static_cast<bool>(byUpper.Handler(form, lower)), t.same)
            << upper << " as " << lower;
        EXPECT_EQ(static_cast<bool>(byLower.Handler(form, upper)), t.same)
            << lower << " as " << upper;
    }
}

} // namespace
