#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace qtbackend
{

std::unique_ptr<QTranslator> LoadQtTranslations()
{
    // The desktop's languages in the order it prefers them (LANGUAGE, then LC_ALL,
    // LC_MESSAGES, LANG). English is the language Qt is written in: no file is read for it.
    const QLocale desktop = QLocale::system();
    const QStringList languages = desktop.uiLanguages();
    if (languages.isEmpty() || languages.front().startsWith(QLatin1String("en")) ||
        languages.front() == QLatin1String("C"))
    {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
    {
        return nullptr;
    }
    return translator;
}

} // namespace qtbackend
