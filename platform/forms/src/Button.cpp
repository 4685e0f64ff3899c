#include "forms/Button.h"

#include "Seam.h"

TButton::TButton(forms::Component* owner) : forms::Component(owner) {}

TButton::~TButton()
{
    if (parent_ != nullptr)
    {
        parent_->RemoveButton(this);
    }
}

void TButton::SetParent(TForm* parent)
{
    if (parent_ != nullptr || parent == nullptr)
    {
        return;
    }
    parent_ = parent;
    peer_ = std::make_unique<Peer>(
        Peer{parent->peer_->window->MakeButton(forms::Guarded([this] { Click(); }))});
    peer_->button->SetBounds(bounds_);
    peer_->button->SetCaption(caption_);
    peer_->button->SetFont(parent->Font());
    parent->AddButton(this);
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
        peer_->button->SetBounds(bounds_);
    }
}

void TButton::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    if (peer_)
    {
        peer_->button->SetCaption(caption_);
    }
}

void TButton::SetTabOrder(int tabOrder)
{
    tabOrder_ = tabOrder;
    if (parent_ != nullptr)
    {
        parent_->ApplyTabOrder();
    }
}

void TButton::SetFont(const forms::Font& font)
{
    if (peer_)
    {
        peer_->button->SetFont(font);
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
