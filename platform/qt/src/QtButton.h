#pragma once

#include "forms/backend/Backend.h"

#include <QPointer>
#include <QPushButton>

namespace qtbackend
{

class QtButton final : public forms::backend::ButtonPeer
{
public:
    QtButton(QWidget& window, std::function<void()> onClick);
    ~QtButton() override;

    void SetBounds(const forms::Bounds& inParent) override;
    void SetCaption(const std::u16string& caption) override;
    void SetFont(const forms::backend::Typeface& font) override;

    QPushButton* Widget() const { return button_; }

private:
    // The window deletes its children itself if it goes first.
    QPointer<QPushButton> button_;
};

} // namespace qtbackend
