#pragma once

#include "forms/Component.h"
#include "forms/Graphics.h"

#include <functional>
#include <memory>
#include <string>

class TForm;

// What a click calls: the handler receives the component that was clicked.
using ClickHandler = std::function<void(TObject* Sender)>;

class TButton : public forms::Component
{
public:
    explicit TButton(forms::Component* owner);
    ~TButton() override;

    // Puts the button on a form's window; until then it has nothing to show.
    void SetParent(TForm* parent);
    TForm* Parent() const noexcept { return parent_; }

    const forms::Bounds& BoundsRect() const noexcept { return bounds_; }
    void SetBounds(const forms::Bounds& bounds);
    const std::u16string& Caption() const noexcept { return caption_; }
    void SetCaption(std::u16string caption);
    int TabOrder() const noexcept { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    void SetFont(const forms::Font& font);

    ClickHandler OnClick;

    // What a user's click does: runs OnClick with this button as the sender.
    void Click();

private:
    friend class TForm;
    // What the window system shows of the button.
    struct Peer;
    // The parent form is going: the button stays, with nothing to show.
    void Detach() noexcept;

    TForm* parent_ = nullptr;
    forms::Bounds bounds_{0, 0, 75, 25};
    std::u16string caption_;
    int tabOrder_ = -1;
    std::unique_ptr<Peer> peer_;
};
