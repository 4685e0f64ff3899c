#include "ButtonLooks.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

namespace qtbackend
{

namespace
{

// The options a button paints itself with, as the button itself makes them: the member is
// protected, and a pointer to it taken here may be called on any button.
struct ButtonOptions : QPushButton
{
    static constexpr auto kMake = &ButtonOptions::initStyleOption;
};

} // namespace

void DrawLookAhead(const QPushButton& button, QStyle::State state, bool asDefault)
{
    constexpr QStyle::State kAsked = QStyle::State_Active | QStyle::State_HasFocus |
                                     QStyle::State_MouseOver | QStyle::State_Sunken;
    QStyleOptionButton option;
    (button.*ButtonOptions::kMake)(&option);
    option.state = (option.state & ~(kAsked | QStyle::State_Raised)) | (state & kAsked);
    if (!option.state.testFlag(QStyle::State_Sunken) && !button.isFlat())
    {
        option.state |= QStyle::State_Raised;
    }
    if (option.state.testFlag(QStyle::State_Enabled))
    {
        option.palette.setCurrentColorGroup(
            option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive);
    }
    option.features.setFlag(QStyleOptionButton::DefaultButton, asDefault);

    QPixmap picture(button.size() * button.devicePixelRatio());
    picture.setDevicePixelRatio(button.devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(button.font());
    button.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &button);
}

} // namespace qtbackend
