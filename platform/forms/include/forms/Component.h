#pragma once

#include "rtl/TObject.h"

#include <string>
#include <vector>

namespace forms
{

// A named object that may own others: an owner destroys what it owns, newest
// first, and an owned component destroyed on its own leaves its owner's list.
class Component : public TObject
{
public:
    explicit Component(Component* owner);
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Component* Owner() const noexcept { return owner_; }
    const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<Component*>& Components() const noexcept { return components_; }

protected:
    // For owners whose own members must outlive what they own: call it first
    // in the destructor, before those members go.
    void DestroyComponents() noexcept;
    // An owned component is going, and has left Components().
    virtual void ComponentRemoved(Component* component) noexcept;

private:
    Component* owner_;
    std::string name_;
    std::vector<Component*> components_;
};

} // namespace forms
