#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QStringList>

// Hangul syllables and letters, which a face without Hangul draws as one empty box each.
bool IsHangul(char32_t c);

// The line laid out as a widget lays it out in `font`.
QList<QGlyphRun> GlyphRunsOf(const QString& line, const QFont& font);

// Whether the run draws `c` with a glyph of its own face, not the face's empty box.
bool DrawsWithItsOwnGlyph(const QGlyphRun& run, char32_t c);

// The face that draws each Hangul letter of `text` (lines broken at line feeds) in `font`; an
// empty name for a letter that no face draws.
QStringList HangulFacesOf(const QString& text, const QFont& font);
