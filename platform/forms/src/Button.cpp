#include "forms/Button.h"

#include "forms/Application.h"
#include "forms/Form.h"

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
    native_ = parent->Native().AddButton([this] {
        // The window system's dispatch never sees a failure of ours.
        if (Application != nullptr)
        {
            Application->Dispatch([this] { Click(); });
        }
    });
    native_->SetBounds(bounds_);
    native_->SetCaption(caption_);
    native_->SetFont(parent->Font());
    parent->AddButton(this);
}

void TButton::Detach() noexcept
{
    native_.reset();
    parent_ = nullptr;
}

void TButton::SetBounds(const forms::Bounds& bounds)
{
    bounds_ = bounds;
    if (native_)
    {
        native_->SetBounds(bounds_);
    }
}

void TButton::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    if (native_)
    {
        native_->SetCaption(caption_);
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
    if (native_)
    {
        native_->SetFont(font);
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
