#include "HangulFont.h"

#include <QFontDatabase>

#include <algorithm>
#include <cstdio>

namespace qtbackend
{

QStringList WithHangulFallback(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    const bool anyInstalled = std::any_of(families.begin(), families.end(), [&](const QString& f) {
        return installed.contains(f, Qt::CaseInsensitive);
    });
    if (anyInstalled)
    {
        return families;
    }
    return families + QFontDatabase::families(QFontDatabase::Korean);
}

void WarnIfNoFontHasHangul(const std::string& programName)
{
    if (QFontDatabase::families(QFontDatabase::Korean).isEmpty())
    {
        std::fprintf(stderr,
                     "%s: No installed font has Hangul, so the Korean texts show as empty "
                     "boxes; install the package fonts-baekmuk (or fonts-nanum).\n",
                     programName.c_str());
    }
}

} // namespace qtbackend
