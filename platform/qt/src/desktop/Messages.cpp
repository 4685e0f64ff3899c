#include "Messages.h"

#include <iconv.h>
#include <langinfo.h>
#include <libintl.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <type_traits>
#include <vector>

namespace qtbackend
{
namespace
{

constexpr const char* kDomain = "classdemo";

// As the locale gave it before Qt started: Qt may work in UTF-8 where the user's terminal
// does not.
std::string& UsersCharacterSet()
{
    static std::string characterSet = "UTF-8";
    return characterSet;
}

struct CloseConverter
{
    void operator()(std::remove_pointer_t<iconv_t>* converter) const noexcept
    {
        iconv_close(converter);
    }
};

// UTF-8 text in the user's character set; as it is where that set cannot hold it.
std::string InUsersCharacterSet(const std::string& utf8)
{
    const std::string& characterSet = UsersCharacterSet();
    if (characterSet == "UTF-8")
    {
        return utf8;
    }
    const std::unique_ptr<std::remove_pointer_t<iconv_t>, CloseConverter> converter(
        iconv_open(characterSet.c_str(), "UTF-8"));
    if (converter.get() == reinterpret_cast<iconv_t>(std::intptr_t{-1}))
    {
        return utf8;
    }
    std::vector<char> in(utf8.begin(), utf8.end());
    // No character takes more than four bytes in any set a locale uses.
    std::vector<char> out(in.size() * 4 + 4);
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    if (iconv(converter.get(), &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1))
    {
        return utf8;
    }
    return std::string(out.data(), outAt);
}

} // namespace

void StartMessages()
{
    // Qt sets the whole locale as it starts; the language and the character set are read here
    // already, for what is said before.
    if (std::setlocale(LC_CTYPE, "") != nullptr)
    {
        UsersCharacterSet() = nl_langinfo(CODESET);
    }
    std::setlocale(LC_MESSAGES, "");
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
    {
        const std::filesystem::path catalogs =
            program.parent_path().parent_path() / "share" / "locale";
        bindtextdomain(kDomain, catalogs.c_str());
    }
    bind_textdomain_codeset(kDomain, "UTF-8");
}

QString Translated(const char* english)
{
    return QString::fromUtf8(dgettext(kDomain, english));
}

std::optional<std::u16string> TranslationOf(std::string_view english)
{
    const std::string key(english);
    const char* const translated = dgettext(kDomain, key.c_str());
    if (translated == key.c_str())
    {
        return std::nullopt;
    }
    return QString::fromUtf8(translated).toStdU16String();
}

void SayOnStandardError(const std::string& programName, const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", programName.c_str(),
                 InUsersCharacterSet(line.toStdString()).c_str());
    std::fflush(stderr);
}

} // namespace qtbackend
