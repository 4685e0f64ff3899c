#pragma once

#include "forms/Component.h"
#include "forms/Graphics.h"

#include <memory>
#include <string>
#include <vector>

class TButton;

namespace forms
{
class NameTable;
}

// A top-level window laid out from a stored layout. A form class makes its
// components and handlers known to the layout through Names().
class TForm : public forms::Component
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
    int PixelsPerInch() const noexcept { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }

    void Show();
    // As the user's close would: the main window's closing ends Run.
    void Close();

    // The buttons placed on this window, in the order they were placed.
    const std::vector<TButton*>& Buttons() const noexcept { return buttons_; }

    // Reads the layout named after the form's class and binds it to the names
    // that the class makes known. Raises forms::EFormError on any mistake.
    void ReadLayout();

    virtual const forms::NameTable& Names() const;

private:
    friend class TButton;
    // What the window system shows of the form.
    struct Peer;
    void AddButton(TButton* button);
    void RemoveButton(TButton* button) noexcept;
    void ApplyTabOrder();
    void WindowClosed();

    forms::Bounds bounds_{0, 0, 320, 240};
    std::u16string caption_;
    forms::Color color_ = clBtnFace;
    forms::Font font_;
    int pixelsPerInch_ = 96;
    std::vector<TButton*> buttons_;
    std::unique_ptr<Peer> peer_;
};
