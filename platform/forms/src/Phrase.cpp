#include "forms/Phrase.h"

#include "text/Utf8.h"

#include <utility>

namespace forms
{
namespace
{

// Puts each argument in place of its %1 to %9, in one pass, so that an argument's own text is
// never read as a mark; a mark with no argument, and any other '%', stays as it is.
template <class String, class ArgumentText>
String Fill(const String& wording, std::size_t argumentCount, ArgumentText argument)
{
    String filled;
    for (std::size_t i = 0; i < wording.size(); ++i)
    {
        const auto next = i + 1 < wording.size() ? wording[i + 1] : 0;
        if (wording[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < argumentCount)
        {
            filled += argument(static_cast<std::size_t>(next - '1'));
            ++i;
        }
        else
        {
            filled += wording[i];
        }
    }
    return filled;
}

std::u16string Utf16(std::string_view utf8)
{
    if (auto decoded = text::DecodeUtf8(utf8))
    {
        return std::move(*decoded);
    }
    std::u16string shown;
    for (const char byte : utf8)
    {
        shown += static_cast<unsigned char>(byte) < 0x80 ? static_cast<char16_t>(byte) : u'\uFFFD';
    }
    return shown;
}

} // namespace

Phrase::Phrase(const char* english, std::vector<Phrase> arguments)
    : wording_(english), arguments_(std::move(arguments))
{
}

Phrase Phrase::Verbatim(std::string words)
{
    Phrase phrase;
    phrase.wording_ = std::move(words);
    phrase.verbatim_ = true;
    return phrase;
}

Phrase Phrase::Number(long long number)
{
    return Verbatim(std::to_string(number));
}

std::string Phrase::English() const
{
    if (verbatim_)
    {
        return wording_;
    }
    return Fill(wording_, arguments_.size(),
                [this](std::size_t i) { return arguments_[i].English(); });
}

std::u16string Phrase::In(const Translation& translation) const
{
    if (verbatim_)
    {
        return Utf16(wording_);
    }
    std::optional<std::u16string> wording = translation ? translation(wording_) : std::nullopt;
    return Fill(wording ? *wording : Utf16(wording_), arguments_.size(),
                [this, &translation](std::size_t i) { return arguments_[i].In(translation); });
}

} // namespace forms
