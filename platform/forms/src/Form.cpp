#include "forms/Form.h"

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/LayoutBinder.h"
#include "forms/NameTable.h"
#include "forms/Resources.h"

#include <algorithm>
#include <cctype>
#include <limits>

TForm::TForm(forms::Component* owner) : forms::Component(owner)
{
    if (Application == nullptr)
    {
        throw Exception("A form cannot be made before the application object.");
    }
    native_ = Application->Native().CreateWindow([this] { WindowClosed(); });
    native_->SetBounds(bounds_);
    native_->SetColor(color_);
    native_->SetFont(font_);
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
    native_->SetBounds(bounds_);
}

void TForm::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    native_->SetCaption(caption_);
}

void TForm::SetColor(forms::Color color)
{
    color_ = color;
    native_->SetColor(color_);
}

void TForm::SetFont(const forms::Font& font)
{
    font_ = font;
    native_->SetFont(font_);
    for (TButton* button : buttons_)
    {
        button->SetFont(font_);
    }
}

void TForm::Show()
{
    native_->Show();
}

void TForm::Close()
{
    native_->Close();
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
    std::vector<forms::NativeButton*> natives;
    natives.reserve(ordered.size());
    for (const TButton* button : ordered)
    {
        natives.push_back(button->Native());
    }
    native_->SetTabOrder(natives);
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
    const std::string_view layout = forms::FindResource(resource);
    if (layout.empty())
    {
        throw Exception(Text("The layout ") + Text(resource) + " is not built into the program.");
    }
    forms::BindLayout(*this, names, layout, resource, Application->Native().ScreenPixelsPerInch());
}
