#include "forms/Form.h"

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
    window_->SetFont(font_);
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
        window_->SetFont(font_);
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
    // Room in both first, so that running out of memory leaves them alike.
    buttonPeers_.reserve(buttons_.size() + 1);
    buttons_.push_back(&button);
    buttonPeers_.push_back(nullptr);
    button.SetFont(font_);
    if (window_)
    {
        GiveButtonItsPeer(button);
        TabOrderChanged();
    }
}

void TForm::GiveButtonItsPeer(TButton& button)
{
    const auto index = static_cast<std::size_t>(
        std::find(buttons_.begin(), buttons_.end(), &button) - buttons_.begin());
    auto peer = window_->MakeButton(
        [boundary = boundary_, &button]() noexcept { boundary([&button] { button.Click(); }); });
    buttonPeers_.at(index) = peer.get();
    button.AttachPeer(std::move(peer));
}

void TForm::RemoveButton(TButton& button) noexcept
{
    const auto found = std::find(buttons_.begin(), buttons_.end(), &button);
    if (found != buttons_.end())
    {
        buttonPeers_.erase(buttonPeers_.begin() + (found - buttons_.begin()));
        buttons_.erase(found);
    }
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
    std::vector<std::size_t> order(buttons_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        order[i] = i;
    }
    // Buttons without a tab order follow those with one, in the order placed.
    const auto key = [this](std::size_t i) {
        const int tabOrder = buttons_[i]->TabOrder();
        return tabOrder < 0 ? std::numeric_limits<int>::max() : tabOrder;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&key](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::vector<forms::backend::ButtonPeer*> peers;
    peers.reserve(order.size());
    for (const std::size_t i : order)
    {
        // A button whose peer could not be made has nothing to focus.
        if (buttonPeers_[i] != nullptr)
        {
            peers.push_back(buttonPeers_[i]);
        }
    }
    window_->SetTabOrder(peers);
}

const forms::NameTable& TForm::Names() const
{
    static const forms::NameTableOf<TForm> table("TForm", {}, {});
    return table;
}
