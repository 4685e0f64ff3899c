#pragma once

#include "forms/Graphics.h"
#include "forms/Widget.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace forms::backend
{
class ButtonPeer;
}

// What a click calls: the handler receives the component that was clicked.
using ClickHandler = std::function<void(TObject* Sender)>;

// A button: placed on a form (SetParent), it shows on the form's window.
class TButton : public forms::Widget
{
public:
    explicit TButton(forms::Component* owner);
    ~TButton() override;

    const forms::Bounds& BoundsRect() const noexcept { return bounds_; }
    void SetBounds(const forms::Bounds& bounds);
    // Lays the button out for a screen of this density from the bounds it
    // had, at fromPixelsPerInch, when it was first scaled, so that no
    // rounding builds up.
    void ScaleTo(int pixelsPerInch, int fromPixelsPerInch);
    const std::u16string& Caption() const noexcept { return caption_; }
    void SetCaption(std::u16string caption);
    int TabOrder() const noexcept { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    const forms::Font& Font() const noexcept { return font_; }
    void SetFont(const forms::Font& font);

    ClickHandler OnClick;

    // What a user's click does: runs OnClick with this button as the sender.
    void Click();

    // From the parent: what shows the button from now on, given all the
    // button holds.
    void AttachPeer(std::unique_ptr<forms::backend::ButtonPeer> peer);
    // What shows the button now, or null while it has nothing to show.
    forms::backend::ButtonPeer* Peer() const noexcept { return peer_.get(); }

protected:
    void ParentGone() noexcept override;

private:
    forms::Bounds bounds_{0, 0, 75, 25};
    std::optional<forms::Bounds> stored_;
    std::u16string caption_;
    int tabOrder_ = -1;
    forms::Font font_;
    std::unique_ptr<forms::backend::ButtonPeer> peer_;
};
