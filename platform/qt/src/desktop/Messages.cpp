#include "Messages.h"

#include <iconv.h>
#include <langinfo.h>
#include <libintl.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <type_traits>
#include <vector>

namespace qtbackend
{
namespace
{

constexpr const char* kDomain = "classdemo";

struct CloseConverter
{
    void operator()(std::remove_pointer_t<iconv_t>* converter) const noexcept
    {
        iconv_close(converter);
    }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, CloseConverter>;

// From UTF-8 to the user's character set as the locale gave it before Qt started (Qt may work
// in UTF-8 where the user's terminal does not); none where nothing is to change. Opened at the
// start, since opening it loads the converter's module, which a program short of memory may no
// longer have room for when it has something to say.
struct ToUsersCharacterSet
{
    std::mutex mutex;
    Converter converter;
};

ToUsersCharacterSet& ToUsers()
{
    static ToUsersCharacterSet converting;
    return converting;
}

// UTF-8 text in the user's character set; as it is where that set cannot hold it.
std::string InUsersCharacterSet(const std::string& utf8)
{
    ToUsersCharacterSet& converting = ToUsers();
    const std::lock_guard lock(converting.mutex);
    if (!converting.converter)
    {
        return utf8;
    }
    iconv(converting.converter.get(), nullptr, nullptr, nullptr, nullptr);
    std::vector<char> in(utf8.begin(), utf8.end());
    // No character takes more than four bytes in any set a locale uses.
    std::vector<char> out(in.size() * 4 + 4);
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    if (iconv(converting.converter.get(), &inAt, &inLeft, &outAt, &outLeft) ==
        static_cast<std::size_t>(-1))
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
        // The C locale's ASCII says nothing of the terminal, which takes UTF-8 as it is. In any
        // other set, what it has no letter for shows as a question mark.
        const std::string characterSet = nl_langinfo(CODESET);
        iconv_t converter = characterSet == "UTF-8" || characterSet == "ANSI_X3.4-1968"
                                ? nullptr
                                : iconv_open((characterSet + "//TRANSLIT").c_str(), "UTF-8");
        const std::lock_guard lock(ToUsers().mutex);
        ToUsers().converter.reset(
            converter == reinterpret_cast<iconv_t>(std::intptr_t{-1}) ? nullptr : converter);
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
    // The catalog is read at its first use: now, while there is room to map it.
    static_cast<void>(dgettext(kDomain, ""));
    // The system's own words that a message puts in (why a library or a folder was refused)
    // come in UTF-8 too, as Qt takes them, and go to the terminal with the rest.
    bind_textdomain_codeset("libc", "UTF-8");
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
