#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms
{

// The user's language for the English wording of a phrase, where the platform has it; nothing
// leaves the English standing.
using Translation = std::function<std::optional<std::u16string>(std::string_view english)>;

// A message of the layer or of a backend, as the user is to read it: English wording in which
// %1 to %9 stand for its arguments, each a phrase too, so that a message is translated as a
// whole sentence and the words put in it are translated with it; or words shown as they are
// (a name from a layout, a number). The program's own texts never go through it.
class Phrase
{
public:
    // The wording is a literal in the sources, which the catalogs of translations are made from.
    Phrase(const char* english, std::vector<Phrase> arguments = {});
    // Words shown as they are, in UTF-8.
    static Phrase Verbatim(std::string words);
    static Phrase Number(long long number);

    // In English, as code, tests and logs read it; the words put in are bytes as they came.
    std::string English() const;
    // In the user's language, where a translation says it; any words put in that are not
    // UTF-8 show as U+FFFD.
    std::u16string In(const Translation& translation) const;

private:
    Phrase() = default;

    std::string wording_;
    bool verbatim_ = false;
    std::vector<Phrase> arguments_;
};

} // namespace forms
