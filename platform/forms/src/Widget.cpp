#include "forms/Widget.h"

#include <algorithm>

forms::Widget::Widget(Component* owner) : Component(owner) {}

forms::Widget::~Widget()
{
    ReleaseChildren();
    if (parent_ != nullptr)
    {
        std::erase(parent_->children_, this);
    }
}

void forms::Widget::SetParent(Widget* parent)
{
    if (parent_ != nullptr || parent == nullptr)
    {
        return;
    }
    parent_ = parent;
    parent->children_.push_back(this);
    parent->ChildAdded(*this);
}

void forms::Widget::ChildAdded(Widget&) {}

void forms::Widget::ChildReordered(Widget&) {}

void forms::Widget::ParentGone() noexcept {}

void forms::Widget::Reordered()
{
    if (parent_ != nullptr)
    {
        parent_->ChildReordered(*this);
    }
}

void forms::Widget::ReleaseChildren() noexcept
{
    for (Widget* child : children_)
    {
        child->parent_ = nullptr;
        child->ParentGone();
    }
    children_.clear();
}
