#include "forms/Button.h"

#include "Typeface.h"
#include "forms/Density.h"

#include "forms/backend/Backend.h"

TButton::TButton(forms::Component* owner) : forms::Widget(owner) {}

TButton::~TButton() = default;

void TButton::AttachPeer(std::unique_ptr<forms::backend::ButtonPeer> peer)
{
    peer_ = std::move(peer);
    peer_->SetBounds(bounds_);
    peer_->SetCaption(caption_);
    peer_->SetFont(forms::TypefaceFor(font_));
}

void TButton::ParentGone() noexcept
{
    peer_.reset();
}

void TButton::ScaleTo(int pixelsPerInch, int fromPixelsPerInch)
{
    if (!stored_)
    {
        stored_ = bounds_;
    }
    const auto scaled = [pixelsPerInch, fromPixelsPerInch](int value) {
        return forms::ScaledToDensity(value, pixelsPerInch, fromPixelsPerInch);
    };
    SetBounds({scaled(stored_->left), scaled(stored_->top), scaled(stored_->width),
               scaled(stored_->height)});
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
    Reordered();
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
