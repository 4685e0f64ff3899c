#pragma once

#include "forms/Component.h"
#include "forms/Graphics.h"

#include <functional>
#include <memory>
#include <string>

class TButton;

namespace forms
{

namespace backend
{
class ButtonPeer;
}

// What a button is placed on: it gives the button its peer on the screen, and
// keeps its buttons in tab order. A form is one.
class ButtonParent
{
public:
    virtual void AddButton(TButton& button) = 0;
    virtual void RemoveButton(TButton& button) noexcept = 0;
    virtual void TabOrderChanged() = 0;

protected:
    ~ButtonParent() = default;
};

} // namespace forms

// What a click calls: the handler receives the component that was clicked.
using ClickHandler = std::function<void(TObject* Sender)>;

class TButton : public forms::Component
{
public:
    explicit TButton(forms::Component* owner);
    ~TButton() override;

    // Puts the button on a form's window; until then it has nothing to show.
    void SetParent(forms::ButtonParent* parent);
    forms::ButtonParent* Parent() const noexcept { return parent_; }

    const forms::Bounds& BoundsRect() const noexcept { return bounds_; }
    void SetBounds(const forms::Bounds& bounds);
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
    // button holds; and, when the parent goes first, nothing any more.
    void AttachPeer(std::unique_ptr<forms::backend::ButtonPeer> peer);
    void Detach() noexcept;
    // What shows the button now, or null while it has nothing to show.
    forms::backend::ButtonPeer* Peer() const noexcept { return peer_.get(); }

private:
    forms::ButtonParent* parent_ = nullptr;
    forms::Bounds bounds_{0, 0, 75, 25};
    std::u16string caption_;
    int tabOrder_ = -1;
    forms::Font font_;
    std::unique_ptr<forms::backend::ButtonPeer> peer_;
};
