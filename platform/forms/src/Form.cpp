#include "forms/Form.h"

#include "Typeface.h"
#include "forms/Density.h"
#include "forms/NameTable.h"
#include "forms/backend/Backend.h"

#include <algorithm>
#include <limits>

TForm::TForm(forms::Component* owner) : forms::Component(owner) {}

TForm::~TForm()
{
    // The buttons live on this window: they go before it does, and any owned
    // elsewhere let go of it.
    DestroyComponents();
    for (TButton* button : buttons_)
    {
        button->Detach();
    }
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
    for (TButton* button : buttons_)
    {
        GiveButtonItsPeer(*button);
    }
    TabOrderChanged();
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
    for (TButton* button : buttons_)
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
    if (pixelsPerInch <= 0)
    {
        return;
    }
    if (!stored_)
    {
        StoredLayout stored{pixelsPerInch_, bounds_.width, bounds_.height, font_.Height, {}};
        stored.buttons.reserve(buttons_.size());
        for (TButton* button : buttons_)
        {
            stored.buttons.emplace_back(button, button->BoundsRect());
        }
        stored_ = std::move(stored);
    }
    const auto scaled = [this, pixelsPerInch](int value) {
        return forms::ScaledToDensity(value, pixelsPerInch, stored_->pixelsPerInch);
    };
    SetBounds({bounds_.left, bounds_.top, scaled(stored_->width), scaled(stored_->height)});
    for (const auto& [button, bounds] : stored_->buttons)
    {
        button->SetBounds(
            {scaled(bounds.left), scaled(bounds.top), scaled(bounds.width), scaled(bounds.height)});
    }
    forms::Font font = font_;
    font.Height = scaled(stored_->fontHeight);
    // The buttons follow the form's font.
    SetFont(font);
    pixelsPerInch_ = pixelsPerInch;
}

void TForm::AddButton(TButton& button)
{
    buttons_.push_back(&button);
    button.SetFont(font_);
    if (window_)
    {
        GiveButtonItsPeer(button);
        TabOrderChanged();
    }
}

void TForm::GiveButtonItsPeer(TButton& button)
{
    button.AttachPeer(window_->MakeButton(
        [boundary = boundary_, &button]() noexcept { boundary([&button] { button.Click(); }); }));
}

void TForm::RemoveButton(TButton& button) noexcept
{
    std::erase(buttons_, &button);
    if (stored_)
    {
        std::erase_if(stored_->buttons,
                      [&button](const auto& entry) { return entry.first == &button; });
    }
}

void TForm::TabOrderChanged()
{
    if (!window_)
    {
        return;
    }
    std::vector<TButton*> ordered = buttons_;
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

const forms::NameTable& TForm::Names() const
{
    static const forms::NameTableOf<TForm> table("TForm", {}, {});
    return table;
}
