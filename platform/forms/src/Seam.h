#pragma once

// How the layer's public classes hold what the platform made for them.
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/backend/Backend.h"

#include <functional>
#include <memory>

struct TApplication::Seam
{
    std::unique_ptr<forms::backend::Platform> platform;
    std::unique_ptr<forms::backend::WindowSystem> windows;
};

struct TForm::Peer
{
    std::unique_ptr<forms::backend::WindowPeer> window;
};

struct TButton::Peer
{
    std::unique_ptr<forms::backend::ButtonPeer> button;
};

namespace forms
{

// What the layer hands a backend to call back: it runs inside the application's
// failure boundary, so no failure of ours reaches the window system's dispatch.
inline std::function<void()> Guarded(std::function<void()> work)
{
    return [work = std::move(work)]() noexcept {
        if (Application != nullptr)
        {
            Application->Dispatch(work);
        }
    };
}

} // namespace forms
