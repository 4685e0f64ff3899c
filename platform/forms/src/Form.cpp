#include "forms/Form.h"

#include "Seam.h"
#include "forms/LayoutBinder.h"
#include "forms/NameTable.h"

#include <algorithm>
#include <cctype>
#include <limits>

TForm::TForm(forms::Component* owner) : forms::Component(owner)
{
    if (Application == nullptr)
    {
        throw Exception("A form cannot be made before the application object.");
    }
    peer_ = std::make_unique<Peer>(Peer{
        Application->Started().windows->MakeWindow(forms::Guarded([this] { WindowClosed(); }))});
    peer_->window->SetBounds(bounds_);
    peer_->window->SetColor(color_);
    peer_->window->SetFont(font_);
}

TForm::~TForm()
{
    if (Application != nullptr)
    {
        Application->Forget(this);
    }
    // The buttons live on this window: they go before it does, and any owned
    // elsewhere let go of it.
    DestroyComponents();
    for (TButton* button : buttons_)
    {
        button->Detach();
    }
}

void TForm::SetBounds(const forms::Bounds& bounds)
{
    bounds_ = bounds;
    peer_->window->SetBounds(bounds_);
}

void TForm::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    peer_->window->SetCaption(caption_);
}

void TForm::SetColor(forms::Color color)
{
    color_ = color;
    peer_->window->SetColor(color_);
}

void TForm::SetFont(const forms::Font& font)
{
    font_ = font;
    peer_->window->SetFont(font_);
    for (TButton* button : buttons_)
    {
        button->SetFont(font_);
    }
}

void TForm::Show()
{
    peer_->window->Show();
}

void TForm::Close()
{
    peer_->window->Close();
}

void TForm::WindowClosed()
{
    // Closing the main window ends the program; any other window just goes.
    if (Application != nullptr && Application->MainForm() == this)
    {
        Application->Terminate();
    }
}

void TForm::AddButton(TButton* button)
{
    buttons_.push_back(button);
    ApplyTabOrder();
}

void TForm::RemoveButton(TButton* button) noexcept
{
    buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), button), buttons_.end());
}

void TForm::ApplyTabOrder()
{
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
        peers.push_back(button->peer_->button.get());
    }
    peer_->window->SetTabOrder(peers);
}

const forms::NameTable& TForm::Names() const
{
    static const forms::NameTableOf<TForm> table("TForm", {}, {});
    return table;
}

void TForm::ReadLayout()
{
    const forms::NameTable& names = Names();
    std::string resource(names.ClassName());
    std::transform(resource.begin(), resource.end(), resource.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    TApplication::Seam& seam = Application->Started();
    const std::string_view layout = seam.platform->Resource(resource);
    if (layout.empty())
    {
        throw Exception(Text("The layout ") + Text(resource) + " is not built into the program.");
    }
    forms::BindLayout(*this, names, layout, resource, seam.windows->ScreenPixelsPerInch());
}
