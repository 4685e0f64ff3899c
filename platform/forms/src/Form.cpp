#include "forms/Form.h"

#include "Typeface.h"
#include "forms/Density.h"
#include "forms/backend/Backend.h"

#include <algorithm>
#include <limits>

TForm::TForm(forms::Component* owner) : forms::Widget(owner) {}

TForm::~TForm()
{
    // The buttons live on this window: they go before it does, and any owned
    // elsewhere let go of it.
    DestroyComponents();
    ReleaseChildren();
}

std::vector<TButton*> TForm::Buttons() const
{
    std::vector<TButton*> buttons;
    for (forms::Widget* child : Children())
    {
        if (auto* button = dynamic_cast<TButton*>(child))
        {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void TForm::AttachWindow(std::unique_ptr<forms::backend::WindowPeer> window,
                         forms::CallbackBoundary boundary)
{
    window_ = std::move(window);
    boundary_ = std::move(boundary);
    window_->SetBounds(bounds_);
    window_->SetCaption(caption_);
    window_->SetColor(color_);
    window_->SetFont(forms::TypefaceFor(font_));
    for (TButton* button : Buttons())
    {
        GiveButtonItsPeer(*button);
    }
    ApplyTabOrder();
}

void TForm::SetBounds(const forms::Bounds& bounds)
{
    bounds_ = bounds;
    if (window_)
    {
        window_->SetBounds(bounds_);
    }
}

void TForm::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    if (window_)
    {
        window_->SetCaption(caption_);
    }
}

void TForm::SetColor(forms::Color color)
{
    color_ = color;
    if (window_)
    {
        window_->SetColor(color_);
    }
}

void TForm::SetFont(const forms::Font& font)
{
    font_ = font;
    if (window_)
    {
        window_->SetFont(forms::TypefaceFor(font_));
    }
    for (TButton* button : Buttons())
    {
        button->SetFont(font_);
    }
}

void TForm::Show()
{
    if (window_)
    {
        window_->Show();
    }
}

void TForm::Close()
{
    if (window_)
    {
        window_->Close();
    }
}

void TForm::ScaleTo(int pixelsPerInch)
{
    // A screen that says nothing of its density leaves the form as it is.
    if (pixelsPerInch > 0)
    {
        ScaleTo(pixelsPerInch, bounds_.left, bounds_.top);
    }
}

void TForm::ScaleTo(int pixelsPerInch, int left, int top)
{
    if (pixelsPerInch <= 0)
    {
        // Moved alone: the screen says nothing of its density.
        SetBounds({left, top, bounds_.width, bounds_.height});
        return;
    }
    if (!stored_)
    {
        stored_ = StoredLayout{pixelsPerInch_, bounds_.width, bounds_.height, font_.Height};
    }
    const auto scaled = [this, pixelsPerInch](int value) {
        return forms::ScaledToDensity(value, pixelsPerInch, stored_->pixelsPerInch);
    };
    SetBounds({left, top, scaled(stored_->width), scaled(stored_->height)});
    for (TButton* button : Buttons())
    {
        button->ScaleTo(pixelsPerInch, stored_->pixelsPerInch);
    }
    forms::Font font = font_;
    font.Height = scaled(stored_->fontHeight);
    // The buttons follow the form's font.
    SetFont(font);
    pixelsPerInch_ = pixelsPerInch;
}

void TForm::ChildAdded(forms::Widget& child)
{
    auto* button = dynamic_cast<TButton*>(&child);
    if (button == nullptr)
    {
        return;
    }
    button->SetFont(font_);
    if (window_)
    {
        GiveButtonItsPeer(*button);
        ApplyTabOrder();
    }
}

void TForm::ChildReordered(forms::Widget&)
{
    ApplyTabOrder();
}

void TForm::GiveButtonItsPeer(TButton& button)
{
    button.AttachPeer(window_->MakeButton(
        [boundary = boundary_, &button]() noexcept { boundary([&button] { button.Click(); }); }));
}

void TForm::ApplyTabOrder()
{
    if (!window_)
    {
        return;
    }
    std::vector<TButton*> ordered = Buttons();
    // Buttons without a tab order follow those with one, in the order placed.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TButton* a, const TButton* b) {
        const auto key = [](const TButton* button) {
            return button->TabOrder() < 0 ? std::numeric_limits<int>::max() : button->TabOrder();
        };
        return key(a) < key(b);
    });
    std::vector<forms::backend::ButtonPeer*> peers;
    peers.reserve(ordered.size());
    for (const TButton* button : ordered)
    {
        // A button whose peer could not be made has nothing to focus.
        if (button->Peer() != nullptr)
        {
            peers.push_back(button->Peer());
        }
    }
    window_->SetTabOrder(peers);
}
