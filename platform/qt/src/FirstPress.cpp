#include "FirstPress.h"

#include "ButtonLooks.h"
#include "FontsAndColours.h"

#include <QPushButton>

namespace qtbackend
{

void PrepareForFirstPress(const QWidget& mainWindow)
{
    LoadBoxFonts(mainWindow);
    // A pressed button holds the focus in its active window, and an auto-default one is the
    // default button while it does; the pointer is over it when it is clicked and elsewhere when
    // it is pressed from the keyboard. Once its box takes the focus, the window is no longer
    // active, the button holds the focus no longer, and the pointer may still be over it.
    constexpr QStyle::State pressed =
        QStyle::State_Active | QStyle::State_HasFocus | QStyle::State_Sunken;
    for (const QPushButton* button : mainWindow.findChildren<QPushButton*>())
    {
        if (button->window() == &mainWindow && button->isVisible())
        {
            const bool defaultWithFocus = button->isDefault() || button->autoDefault();
            const bool defaultWithout = button->isDefault() && !button->autoDefault();
            DrawLookAhead(*button, pressed | QStyle::State_MouseOver, defaultWithFocus);
            DrawLookAhead(*button, pressed, defaultWithFocus);
            DrawLookAhead(*button, QStyle::State_MouseOver, defaultWithout);
        }
    }
}

} // namespace qtbackend
