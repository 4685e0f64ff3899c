#include "QtButton.h"

#include "FontsAndColours.h"

namespace qtbackend
{

QtButton::QtButton(QWidget& window, std::function<void()> onClick)
    : button_(new QPushButton(&window))
{
    // Enter presses the focused button, as Space does: the program is used from the keyboard
    // the way a Windows program is, where Enter presses the button that has the focus.
    button_->setAutoDefault(true);
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [onClick = std::move(onClick)] { onClick(); });
}

QtButton::~QtButton()
{
    delete button_.data();
}

void QtButton::SetBounds(const forms::Bounds& inParent)
{
    button_->setGeometry(inParent.left, inParent.top, inParent.width, inParent.height);
}

void QtButton::SetCaption(const std::u16string& caption)
{
    const QString text = QString::fromStdU16String(caption);
    button_->setText(text);
    button_->setAccessibleName(QString(text).remove(u'&'));
}

void QtButton::SetFont(const forms::backend::Typeface& font)
{
    ApplyFont(*button_, font, QPalette::ButtonText);
}

} // namespace qtbackend
