#pragma once

#include "forms/Phrase.h"
#include "rtl/Exception.h"

namespace forms
{

// A failure of the layer or of a backend, worded as a Phrase: the message is its English, and
// the application shows it in the user's language.
class EPlatformError : public Exception
{
public:
    explicit EPlatformError(Phrase phrase);

    const Phrase& Said() const noexcept { return phrase_; }

private:
    Phrase phrase_;
};

} // namespace forms
