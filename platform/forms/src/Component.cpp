#include "forms/Component.h"

#include <algorithm>

forms::Component::Component(Component* owner) : owner_(owner)
{
    if (owner_ != nullptr)
    {
        owner_->components_.push_back(this);
    }
}

forms::Component::~Component()
{
    DestroyComponents();
    if (owner_ != nullptr)
    {
        auto& siblings = owner_->components_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        owner_->ComponentRemoved(this);
    }
}

void forms::Component::ComponentRemoved(Component*) noexcept {}

void forms::Component::DestroyComponents() noexcept
{
    while (!components_.empty())
    {
        // Each destructor takes itself off the list.
        Free(components_.back());
    }
}
