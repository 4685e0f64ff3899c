#pragma once

#include <QPushButton>
#include <QStyle>

namespace qtbackend
{

// Draws `button` as it looks in `state` (which of State_Active, State_HasFocus, State_MouseOver
// and State_Sunken it is in; the rest comes from the button), shown as the default button or
// not, into a picture that is thrown away. A style that keeps what it draws (Fusion keeps each
// button's panel by its size, palette and state) then has that look at hand when the button
// next shows it. Nothing on screen changes.
void DrawLookAhead(const QPushButton& button, QStyle::State state, bool asDefault);

} // namespace qtbackend
