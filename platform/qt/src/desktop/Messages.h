#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace qtbackend
{

// The program's own messages on the Linux desktop, in the user's language from the program's
// gettext catalog (share/locale/<language>/LC_MESSAGES/classdemo.mo beside the program's
// bin/), and written to standard error in the user's character set: EUC-KR under
// ko_KR.EUC-KR, whatever Qt later works in.

// Reads the user's language and character set from the locale, and the catalog. Called before
// anything else says a word, and before Qt starts.
void StartMessages();

// The user's language for this English wording, or the English where the catalog has none.
QString Translated(const char* english);
// The same, for the layer's phrases: nothing where the catalog has no translation.
std::optional<std::u16string> TranslationOf(std::string_view english);

// "program: line" on standard error.
void SayOnStandardError(const std::string& programName, const QString& line);

} // namespace qtbackend
