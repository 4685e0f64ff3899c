#include "ButtonLooks.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

namespace qtbackend
{

void DrawLookAhead(const QPushButton& button, QStyle::State state, bool asDefault)
{
    // The options the button paints itself with, in the state asked for.
    constexpr QStyle::State kAsked = QStyle::State_Active | QStyle::State_HasFocus |
                                     QStyle::State_MouseOver | QStyle::State_Sunken;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state = (option.state & ~kAsked) | (state & kAsked);
    if (!option.state.testFlag(QStyle::State_Enabled))
    {
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    else
    {
        option.palette.setCurrentColorGroup(
            option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive);
    }
    if (button.isChecked())
    {
        option.state |= QStyle::State_On;
    }
    if (!button.isFlat() && !option.state.testFlag(QStyle::State_Sunken))
    {
        option.state |= QStyle::State_Raised;
    }
    option.features = QStyleOptionButton::None;
    if (button.isFlat())
    {
        option.features |= QStyleOptionButton::Flat;
    }
    if (button.menu() != nullptr)
    {
        option.features |= QStyleOptionButton::HasMenu;
    }
    if (button.autoDefault())
    {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (asDefault)
    {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();

    QPixmap picture(button.size() * button.devicePixelRatio());
    picture.setDevicePixelRatio(button.devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(button.font());
    button.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &button);
}

} // namespace qtbackend
