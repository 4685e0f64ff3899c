#pragma once

#include "winapi/Types.h"

#include <functional>
#include <string_view>

namespace winapi
{

// One call of MessageBoxA as the window layer receives it: the bytes exactly
// as the caller passed them, without their terminating zero.
struct MessageBoxCall
{
    HWND owner;
    std::string_view text;
    std::string_view caption;
    UINT type;
};

// Draws the box and returns the button that closed it. It may be entered again
// while an earlier call is still open.
using MessageBoxPresenter = std::function<int(const MessageBoxCall&)>;

// Puts a presenter in place and returns the one it replaces. An empty one
// restores the default, which raises an Exception because no window system is up.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

} // namespace winapi
