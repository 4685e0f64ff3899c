#include "HangulGlyphs.h"

#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

bool IsHangul(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xAC00 && c <= 0xD7A3);
}

QList<QGlyphRun> GlyphRunsOf(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

bool DrawsWithItsOwnGlyph(const QGlyphRun& run, char32_t c)
{
    const QRawFont face = run.rawFont();
    const QList<quint32> glyph = face.glyphIndexesForString(QString::fromUcs4(&c, 1));
    return face.supportsCharacter(c) && glyph.size() == 1 && glyph[0] != 0 &&
           run.glyphIndexes().contains(glyph[0]);
}

QStringList HangulFacesOf(const QString& text, const QFont& font)
{
    QStringList faces;
    for (const QString& line : text.split(u'\n'))
    {
        const QList<QGlyphRun> runs = GlyphRunsOf(line, font);
        for (const char32_t c : line.toUcs4())
        {
            if (!IsHangul(c))
            {
                continue;
            }
            const auto run = std::find_if(runs.begin(), runs.end(), [c](const QGlyphRun& r) {
                return DrawsWithItsOwnGlyph(r, c);
            });
            faces << (run == runs.end() ? QString() : run->rawFont().familyName());
        }
    }
    return faces;
}
