#pragma once

#include "forms/Button.h"
#include "forms/Graphics.h"
#include "forms/Widget.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace forms
{
class NameTable;

namespace backend
{
class WindowPeer;
class ButtonPeer;
} // namespace backend

// Runs what the window system calls back (a click), so that no failure of
// ours reaches the window system's dispatch.
using CallbackBoundary = std::function<void(const std::function<void()>& work)>;
} // namespace forms

// A top-level window laid out from a stored layout. A form class makes its
// components and handlers known to its layout through Names(), the table that
// the layout binder reads (forms/NameTable.h). It shows nothing until it is
// given its window (TApplication does, see OpenWindow).
class TForm : public forms::Widget
{
public:
    explicit TForm(forms::Component* owner);
    ~TForm() override;

    // The outer rectangle, the window manager's frame included.
    const forms::Bounds& BoundsRect() const noexcept { return bounds_; }
    void SetBounds(const forms::Bounds& bounds);
    const std::u16string& Caption() const noexcept { return caption_; }
    void SetCaption(std::u16string caption);
    forms::Color Color() const noexcept { return color_; }
    void SetColor(forms::Color color);
    const forms::Font& Font() const noexcept { return font_; }
    // Buttons take the window's font.
    void SetFont(const forms::Font& font);
    // The density the form's sizes are in: the stored layout's, until the
    // form is scaled.
    int PixelsPerInch() const noexcept { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }

    // Lays the form out for a screen of this density, from its stored layout
    // and by the layer's one rule (forms/Density.h): the window's size, its
    // buttons' places and sizes and the font. The window stays where it is.
    // The first call stores the layout as the form holds it then; every later
    // one starts from that again, so that no rounding builds up.
    void ScaleTo(int pixelsPerInch);
    // The same, with the window's outer rectangle moved to start at left, top:
    // where the window system puts a window that went to another screen.
    void ScaleTo(int pixelsPerInch, int left, int top);

    void Show();
    // As the user's close would.
    void Close();

    // What shows the form from now on, given all the form holds; its buttons'
    // clicks run inside boundary.
    void AttachWindow(std::unique_ptr<forms::backend::WindowPeer> window,
                      forms::CallbackBoundary boundary);

    virtual const forms::NameTable& Names() const = 0;

protected:
    void ChildAdded(forms::Widget& child) override;
    void ChildReordered(forms::Widget& child) override;

private:
    // The buttons placed on this window, in the order they were placed.
    std::vector<TButton*> Buttons() const;
    void GiveButtonItsPeer(TButton& button);
    void ApplyTabOrder();

    // What the layout said, at the density it names; each button keeps its own.
    struct StoredLayout
    {
        int pixelsPerInch;
        int width;
        int height;
        int fontHeight;
    };

    forms::Bounds bounds_{0, 0, 320, 240};
    std::u16string caption_;
    forms::Color color_ = forms::SystemColor::ButtonFace;
    forms::Font font_;
    int pixelsPerInch_ = 96;
    std::optional<StoredLayout> stored_;
    forms::CallbackBoundary boundary_;
    std::unique_ptr<forms::backend::WindowPeer> window_;
};
