// The layer's own messages in the user's language: a sentence is translated whole, with the
// words put in it translated too and names kept as written; a failure is shown translated
// while its message stays English.
#include "RecordingBackend.h"
#include "forms/Application.h"
#include "forms/EFormError.h"
#include "forms/Phrase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

using forms::Phrase;

// A language of the test's own, whose word order is not English's.
const std::map<std::string, std::u16string, std::less<>> kTranslations = {
    {"Error reading %1 at line %2: %3", u"%2행 %1: %3"},
    {"expected a value for property %1, found %2", u"%2: %1 값 없음"},
    {"integer %1", u"정수 %1"},
    {"Out of memory", u"메모리 부족"},
};

std::optional<std::u16string> Translated(std::string_view english)
{
    const auto found = kTranslations.find(english);
    return found == kTranslations.end() ? std::nullopt : std::optional(found->second);
}

TEST(Phrase, IsTranslatedWholeWithTheWordsPutInItInTheirPlaces)
{
    const Phrase problem("expected a value for property %1, found %2",
                         {Phrase::Verbatim("Caption"), Phrase("integer %1", {Phrase::Number(-5)})});
    const Phrase error("Error reading %1 at line %2: %3",
                       {Phrase::Verbatim("TFORM1"), Phrase::Number(12), problem});
    EXPECT_EQ(error.In(Translated), u"12행 TFORM1: 정수 -5: Caption 값 없음");
    EXPECT_EQ(error.English(),
              "Error reading TFORM1 at line 12: expected a value for property Caption, found "
              "integer -5");
    // Without a translation, and for wording the translation lacks, the English stands.
    EXPECT_EQ(error.In(nullptr), u"Error reading TFORM1 at line 12: expected a value for property "
                                 u"Caption, found integer -5");
    EXPECT_EQ(Phrase("unterminated string").In(Translated), u"unterminated string");
}

TEST(Phrase, TakesTheWordsPutInAsTheyAre)
{
    const struct
    {
        Phrase phrase;
        std::u16string shown;
    } cases[] = {
        // A word that looks like a mark is not filled in again.
        {Phrase("%1 takes a name", {Phrase::Verbatim("%1%2")}), u"%1%2 takes a name"},
        // A mark with nothing to fill it, and a lone '%', stay.
        {Phrase("100% of %1 and %2", {Phrase::Verbatim("x")}), u"100% of x and %2"},
        {Phrase("name %1", {Phrase::Verbatim("글")}), u"name 글"},
        {Phrase("name %1", {Phrase::Verbatim("\xFF"
                                             "a")}),
         u"name \uFFFDa"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.phrase.In(Translated), c.shown);
    }
}

// The platform's translation, around the recording backend's own platform.
class TranslatingPlatform final : public forms::backend::Platform
{
public:
    explicit TranslatingPlatform(std::unique_ptr<forms::backend::Platform> inner)
        : inner_(std::move(inner))
    {
    }
    std::string_view Resource(std::string_view name) const override
    {
        return inner_->Resource(name);
    }
    void ReportFailure(std::u16string_view message) noexcept override
    {
        inner_->ReportFailure(message);
    }
    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        return inner_->StartWindowSystem();
    }
    std::optional<std::u16string> Translation(std::string_view english) const override
    {
        return Translated(english);
    }

private:
    std::unique_ptr<forms::backend::Platform> inner_;
};

TEST(Phrase, AFailureOfTheLayerIsShownInTheUsersLanguage)
{
    RecordingBackend backend;
    TApplication application(std::make_unique<TranslatingPlatform>(backend.MakePlatform()));
    const forms::EFormError layout(
        "TFORM1", 3,
        Phrase("expected a value for property %1, found %2",
               {Phrase::Verbatim("Top"), Phrase("integer %1", {Phrase::Number(7)})}));
    const ENoMemory noMemory;
    // The program's own texts are code page 949 and never translated.
    const Exception own("Out of memory");
    application.ShowException(&layout);
    application.ShowException(&noMemory);
    application.ShowException(&own);

    ASSERT_EQ(backend.Boxes().size(), 3U);
    EXPECT_EQ(backend.Boxes()[0].text, u"3행 TFORM1: 정수 7: Top 값 없음");
    EXPECT_EQ(backend.Boxes()[1].text, u"메모리 부족");
    EXPECT_EQ(backend.Boxes()[2].text, u"Out of memory");
    EXPECT_STREQ(
        layout.what(),
        "Error reading TFORM1 at line 3: expected a value for property Top, found integer 7");
}

} // namespace
