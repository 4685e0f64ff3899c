#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace qtbackend
{

// The families to ask for where the layer asks for `face`: the face itself, and behind 굴림,
// under either of its names in any case, its other name and the faces that draw its Korean
// texts alike on a Linux desktop, which carries it under neither (Baekmuk Gulim, of
// fonts-baekmuk, and NanumGothic, of fonts-nanum).
QStringList FamiliesFor(const QString& face);

// The face that fontconfig itself chooses for the first of `families` it has, with Hangul
// required: a family asked for that has no Hangul gives way to the face fontconfig prefers
// for Korean, a sans face where the desktop's settings say so. One query, whatever the number
// of installed fonts, remembered for the same families, and for them with that face behind
// them, as a window's font then carries them. Nothing where no font has Hangul.
std::optional<QString> HangulFaceFor(const QStringList& families);

// Says once, on standard error and through the desktop's notifications where a notification
// service runs, when no installed font has Hangul, so that every Korean text would show as
// empty boxes, or when there is no font at all and no text can be drawn. Names a package
// that brings a font with Hangul in the plain sans style of the program's layout. The match
// that chooses the first face (the main window's, as it is first painted) answers it, so that
// no font is matched for the notice alone: call it before any face is chosen.
void WarnIfNoFontHasHangul(const std::string& programName);

} // namespace qtbackend
