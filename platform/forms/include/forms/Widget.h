#pragma once

#include "forms/Component.h"

#include <vector>

namespace forms
{

// Something the user sees: a window, or what is placed on one. What is placed
// on a widget is its child, and the parent holds its children in the order
// they were placed. A child goes with its peer when its parent goes first, and
// leaves its parent's children when it goes first.
class Widget : public Component
{
public:
    explicit Widget(Component* owner);
    ~Widget() override;

    // Places the widget on parent; once placed, it stays there.
    void SetParent(Widget* parent);
    Widget* Parent() const noexcept { return parent_; }
    const std::vector<Widget*>& Children() const noexcept { return children_; }

protected:
    // A child has been placed on this widget.
    virtual void ChildAdded(Widget& child);
    // A child changed where it stands among its siblings (its tab order).
    virtual void ChildReordered(Widget& child);
    // This widget's parent is going: what shows it on the parent goes too.
    virtual void ParentGone() noexcept;

    // Tells the parent, if any, that this widget changed its place.
    void Reordered();
    // For parents whose own members must outlive what shows their children:
    // call it first in the destructor, before those members go.
    void ReleaseChildren() noexcept;

private:
    Widget* parent_ = nullptr;
    std::vector<Widget*> children_;
};

} // namespace forms
