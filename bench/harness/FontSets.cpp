#include "FontSets.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace bench
{

namespace
{

constexpr const char* kSmallSetFolders[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype/baekmuk",
    "/usr/share/fonts/truetype/nanum",
};

struct ConfigRelease
{
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct FontSetRelease
{
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct PatternRelease
{
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetRelease
{
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};

std::unique_ptr<FcConfig, ConfigRelease> Configuration(const std::filesystem::path& file)
{
    if (file.empty())
    {
        return std::unique_ptr<FcConfig, ConfigRelease>(FcInitLoadConfigAndFonts());
    }
    std::unique_ptr<FcConfig, ConfigRelease> config(FcConfigCreate());
    const auto name = file.string();
    if (!config ||
        !FcConfigParseAndLoad(config.get(), reinterpret_cast<const FcChar8*>(name.c_str()),
                              FcTrue) ||
        !FcConfigBuildFonts(config.get()))
    {
        throw std::runtime_error("fontconfig cannot load " + name);
    }
    return config;
}

} // namespace

SmallFontSet::SmallFontSet() : dir_("classdemo-bench-fonts"), file_(dir_.Path() / "fonts.conf")
{
    std::ofstream out(file_);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig>\n";
    for (const char* folder : kSmallSetFolders)
    {
        if (!std::filesystem::is_directory(folder))
        {
            throw std::runtime_error(std::string("the small font set needs ") + folder +
                                     " (fonts-dejavu-core, fonts-baekmuk, fonts-nanum)");
        }
        out << "  <dir>" << folder << "</dir>\n";
    }
    out << "  <cachedir>/var/cache/fontconfig</cachedir>\n"
           "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
           "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
           "</fontconfig>\n";
    if (!out.flush())
    {
        throw std::runtime_error("cannot write " + file_.string());
    }
}

std::size_t FontFilesListed(const std::filesystem::path& configurationFile)
{
    const auto config = Configuration(configurationFile);
    const std::unique_ptr<FcPattern, PatternRelease> all(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, ObjectSetRelease> files(
        FcObjectSetBuild(FC_FILE, static_cast<char*>(nullptr)));
    const std::unique_ptr<FcFontSet, FontSetRelease> listed(
        FcFontList(config.get(), all.get(), files.get()));
    std::set<std::string> distinct;
    for (int i = 0; listed && i < listed->nfont; ++i)
    {
        FcChar8* file = nullptr;
        if (FcPatternGetString(listed->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
        {
            distinct.insert(reinterpret_cast<const char*>(file));
        }
    }
    return distinct.size();
}

} // namespace bench
