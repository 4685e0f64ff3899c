#include "WindowSystemPlugins.h"

#include "Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <dlfcn.h>
#include <sys/resource.h>

#include <optional>

namespace qtbackend
{
namespace
{

// The file of the window system plug-in that Qt knows by this name, where one is installed:
// the file of its name (libqxcb.so), which is had with no room left to read any, or the one
// whose metadata names it (libqwayland-generic.so is "wayland").
std::optional<QString> PluginFile(const QString& name)
{
    for (const QString& folder : QCoreApplication::libraryPaths())
    {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (const QString named = platforms.filePath(QStringLiteral("libq%1.so").arg(name));
            QFileInfo::exists(named))
        {
            return named;
        }
        for (const QFileInfo& file : platforms.entryInfoList(QDir::Files))
        {
            // Read from the file's metadata, without loading it.
            const QJsonArray keys = QPluginLoader(file.absoluteFilePath())
                                        .metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const auto& key : keys)
            {
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                {
                    return file.absoluteFilePath();
                }
            }
        }
    }
    return std::nullopt;
}

// Why the system's loader cannot load the file, in its own words; nothing if it can.
std::optional<QString> WhyNotLoaded(const QString& file)
{
    void* const loaded = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (loaded != nullptr)
    {
        dlclose(loaded);
        return std::nullopt;
    }
    const char* const why = dlerror();
    return QString::fromUtf8(why == nullptr ? "" : why);
}

// The Debian package that brings the plug-in of this name, for those it does not come with
// Qt's own libraries.
std::optional<QString> PackageOf(const QString& name)
{
    if (name.startsWith(QLatin1String("wayland")))
    {
        return QStringLiteral("qt6-wayland");
    }
    return std::nullopt;
}

// What to do when a plug-in that is there cannot be loaded.
QString AdviceOnLoading(const QString& why)
{
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY)
    {
        return Translated("The program may use no more than %1 KiB of address space (ulimit "
                          "-v): raise that limit.")
            .arg(space.rlim_cur / 1024);
    }
    // The loader names the library it could not load first: "libx.so.1: file too short".
    const QString library = QFileInfo(why.section(QStringLiteral(": "), 0, 0)).fileName();
    return Translated("Install the package that has %1, or reinstall it.").arg(library);
}

} // namespace

QString WhyNoWindowSystem(const QStringList& asked, const QString& installed)
{
    QStringList causes;
    QString advice;
    for (const QString& name : asked)
    {
        const std::optional<QString> file = PluginFile(name);
        if (!file)
        {
            const std::optional<QString> package = PackageOf(name);
            causes << (package ? Translated("the plug-in \"%1\" is not installed: install the "
                                            "package %2")
                                     .arg(name, *package)
                               : Translated("there is no plug-in \"%1\" (there are: %2)")
                                     .arg(name, installed));
        }
        else if (const std::optional<QString> why = WhyNotLoaded(*file))
        {
            causes << Translated("the plug-in \"%1\" could not be loaded: %2").arg(name, *why);
            advice = AdviceOnLoading(*why);
        }
        else
        {
            causes << Translated("the plug-in \"%1\" was loaded but could not start").arg(name);
        }
    }
    const QString line = Translated("No window system to show the window on: %1.")
                             .arg(causes.join(QStringLiteral("; ")));
    return advice.isEmpty() ? line : line + u' ' + advice;
}

} // namespace qtbackend
