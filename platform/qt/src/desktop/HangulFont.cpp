#include "HangulFont.h"

#include "DesktopNotification.h"
#include "Messages.h"

#include <QByteArray>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>
#include <string>

namespace qtbackend
{
namespace
{

template <class T, void (*Destroy)(T*)>
struct Destroyer
{
    void operator()(T* object) const noexcept { Destroy(object); }
};
using Pattern = std::unique_ptr<FcPattern, Destroyer<FcPattern, FcPatternDestroy>>;
using CharSet = std::unique_ptr<FcCharSet, Destroyer<FcCharSet, FcCharSetDestroy>>;
using LangSet = std::unique_ptr<FcLangSet, Destroyer<FcLangSet, FcLangSetDestroy>>;

// Syllables that every Korean font has: one that has them draws Hangul.
constexpr std::array<FcChar32, 3> kHangul = {0xD55C, 0xAE00, 0xAC00}; // 한, 글, 가

bool HasHangul(const FcPattern& face)
{
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(&face, FC_CHARSET, 0, &charset) != FcResultMatch)
    {
        return false;
    }
    for (const FcChar32 letter : kHangul)
    {
        if (FcCharSetHasChar(charset, letter) == FcFalse)
        {
            return false;
        }
    }
    return true;
}

// Korean, and the letters, weigh more than the family's name: a face of that name without
// Hangul is passed over. Among faces with Hangul the name counts, then the desktop's own
// order of preference.
std::optional<QString> MatchFace(const QStringList& families)
{
    const Pattern pattern(FcPatternCreate());
    for (const QString& family : families)
    {
        const QByteArray name = family.toUtf8();
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(name.constData()));
    }
    const LangSet korean(FcLangSetCreate());
    FcLangSetAdd(korean.get(), reinterpret_cast<const FcChar8*>("ko"));
    FcPatternAddLangSet(pattern.get(), FC_LANG, korean.get());
    const CharSet letters(FcCharSetCreate());
    for (const FcChar32 letter : kHangul)
    {
        FcCharSetAddChar(letters.get(), letter);
    }
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, letters.get());
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Pattern face(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* family = nullptr;
    if (!face || !HasHangul(*face) ||
        FcPatternGetString(face.get(), FC_FAMILY, 0, &family) != FcResultMatch)
    {
        return std::nullopt;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

bool AnyFontInstalled()
{
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    return fonts != nullptr && fonts->nfont > 0;
}

void SayNoFontHasHangul(const std::string& programName)
{
    const QString notice =
        AnyFontInstalled()
            ? Translated("No installed font has Hangul, so the Korean texts show as empty boxes; "
                         "install the package fonts-baekmuk (or fonts-nanum).")
            : Translated("No font is installed, so no text can be drawn; install the package "
                         "fonts-baekmuk (or fonts-nanum).");
    SayOnStandardError(programName, notice);
    NotifyDesktop(programName, notice);
}

// The faces fontconfig has chosen, for each list of families asked for, and the program that
// says so where the first of them finds that no font has Hangul.
struct Matches
{
    std::string programName;
    QHash<QStringList, std::optional<QString>> chosen;
};

Matches& Made()
{
    static Matches matches;
    return matches;
}

} // namespace

QStringList FamiliesFor(const QString& face)
{
    const QString korean = QStringLiteral("굴림");
    const QString latin = QStringLiteral("Gulim");
    if (face != korean && face.compare(latin, Qt::CaseInsensitive) != 0)
    {
        return {face};
    }
    return {face, face == korean ? latin : korean, QStringLiteral("Baekmuk Gulim"),
            QStringLiteral("NanumGothic")};
}

std::optional<QString> HangulFaceFor(const QStringList& families)
{
    Matches& made = Made();
    const auto found = made.chosen.constFind(families);
    if (found != made.chosen.constEnd())
    {
        return *found;
    }
    const std::optional<QString> face = MatchFace(families);
    // Every list gives a face if any font has Hangul, so the first match answers for all.
    if (!face && made.chosen.isEmpty())
    {
        SayNoFontHasHangul(made.programName);
    }
    made.chosen.insert(families, face);
    // Asked again with the face behind them, as a box asks with the main window's font,
    // fontconfig would choose the same face.
    if (face && !families.contains(*face))
    {
        made.chosen.insert(families + QStringList{*face}, face);
    }
    return face;
}

void WarnIfNoFontHasHangul(const std::string& programName)
{
    Made().programName = programName;
}

} // namespace qtbackend
