#pragma once

#include "NativeDesktop.h"
#include "forms/Phrase.h"

#include <memory>
#include <optional>

namespace qtbackend
{

// Whether a window can be opened, asked before Qt starts: Qt itself aborts the process when it
// cannot reach an X display. The display reached stays held while the check lives, so that Qt
// connects before it goes (see DisplayHold).
class DisplayCheck
{
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why no window can be opened, or nothing if Qt may try.
    const std::optional<forms::Phrase>& WhyNot() const { return why_; }

private:
    std::unique_ptr<DisplayHold> display_; // made first: the check fills it in
    std::optional<forms::Phrase> why_;
};

// Whether a Wayland compositor listens where a client would look for one.
bool WaylandCompositorIsUp();

} // namespace qtbackend
