#pragma once

#include "rtl/TObject.h"

#include <string>
#include <vector>

// A named object that may own others: an owner destroys what it owns, newest
// first, and an owned component destroyed on its own leaves its owner's list.
class TComponent : public TObject
{
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const noexcept { return owner_; }
    const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<TComponent*>& Components() const noexcept { return components_; }

protected:
    // For owners whose own members must outlive what they own: call it first
    // in the destructor, before those members go.
    void DestroyComponents() noexcept;

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
};
