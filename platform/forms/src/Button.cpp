#include "forms/Button.h"

#include "Typeface.h"

#include "forms/backend/Backend.h"

TButton::TButton(forms::Component* owner) : forms::Component(owner) {}

TButton::~TButton()
{
    if (parent_ != nullptr)
    {
        parent_->RemoveButton(*this);
    }
}

void TButton::SetParent(forms::ButtonParent* parent)
{
    if (parent_ != nullptr || parent == nullptr)
    {
        return;
    }
    parent_ = parent;
    parent->AddButton(*this);
}

void TButton::AttachPeer(std::unique_ptr<forms::backend::ButtonPeer> peer)
{
    peer_ = std::move(peer);
    peer_->SetBounds(bounds_);
    peer_->SetCaption(caption_);
    peer_->SetFont(forms::TypefaceFor(font_));
}

void TButton::Detach() noexcept
{
    peer_.reset();
    parent_ = nullptr;
}

void TButton::SetBounds(const forms::Bounds& bounds)
{
    bounds_ = bounds;
    if (peer_)
    {
        peer_->SetBounds(bounds_);
    }
}

void TButton::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    if (peer_)
    {
        peer_->SetCaption(caption_);
    }
}

void TButton::SetTabOrder(int tabOrder)
{
    tabOrder_ = tabOrder;
    if (parent_ != nullptr)
    {
        parent_->TabOrderChanged();
    }
}

void TButton::SetFont(const forms::Font& font)
{
    font_ = font;
    if (peer_)
    {
        peer_->SetFont(forms::TypefaceFor(font_));
    }
}

void TButton::Click()
{
    if (OnClick)
    {
        // A copy: the handler may replace OnClick while it runs.
        const ClickHandler handler = OnClick;
        handler(this);
    }
}
