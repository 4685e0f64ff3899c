#include "MessageTranslations.h"

#include "Win32Api.h"

namespace win32backend
{
namespace
{

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// The string numbered `id` in the program's table of this language, if it has one. The
// strings are stored sixteen to a block, each with its length before it.
std::optional<std::u16string> StoredString(UINT id, LANGID language)
{
    const HRSRC found =
        FindResourceExW(nullptr, RT_STRING, MAKEINTRESOURCEW(id / 16 + 1), language);
    const HGLOBAL loaded = found == nullptr ? nullptr : LoadResource(nullptr, found);
    const auto* at =
        static_cast<const char16_t*>(loaded == nullptr ? nullptr : LockResource(loaded));
    if (at == nullptr)
    {
        return std::nullopt;
    }
    for (UINT i = 0; i < id % 16; ++i)
    {
        at += 1 + *at;
    }
    if (*at == 0)
    {
        return std::nullopt;
    }
    return std::u16string(at + 1, *at);
}

} // namespace

std::optional<std::u16string> MessageTranslation(std::string_view english)
{
    const LANGID language = GetUserDefaultUILanguage();
    if (PRIMARYLANGID(language) == LANG_ENGLISH)
    {
        return std::nullopt;
    }
    // The wordings are English, and so ASCII.
    const std::u16string wording(english.begin(), english.end());
    for (UINT id = 1;; ++id)
    {
        const std::optional<std::u16string> stored = StoredString(id, kEnglish);
        if (!stored)
        {
            return std::nullopt;
        }
        if (*stored == wording)
        {
            std::optional<std::u16string> translated = StoredString(id, language);
            if (!translated)
            {
                translated = StoredString(id, MAKELANGID(PRIMARYLANGID(language), SUBLANG_DEFAULT));
            }
            return translated && *translated != wording ? translated : std::nullopt;
        }
    }
}

} // namespace win32backend
