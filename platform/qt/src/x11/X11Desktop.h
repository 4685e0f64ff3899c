#pragma once

#include "NativeDesktop.h"
#include "X11FrameExtents.h"
#include "X11WindowLoss.h"
#include "X11WindowNames.h"

namespace qtbackend
{

// The desktop beneath Qt on X11: frames asked for and watched, windows placed in the screen's
// pixels, boxes typed as dialogs, windows destroyed by other clients noticed, and every
// window's WM_NAME kept in UTF-8.
class X11Desktop final : public NativeDesktop
{
public:
    void AskForFrame(QWidget& window) override;
    std::optional<FrameExtents> FrameNow(QWidget& window) override;
    void WhenFrameKnown(QWidget& window, std::function<void(const FrameExtents&)> onKnown) override;
    bool PlaceInScreenPixels(QWidget& window, const QRect& outer) override;
    void AnnounceAsDialog(const QWidget& window) override;
    void Watch(QWidget& window, std::function<void()> onLost) override;
    void StopWatching(const QWidget& window) override;

private:
    X11FrameWatch frames_;
    X11WindowLoss loss_;
    X11WindowNames names_;
};

} // namespace qtbackend
