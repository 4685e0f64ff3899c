#pragma once

#include <QPoint>
#include <QWidget>

// Clicks the widget, at its centre or at a point of its own, as a user's click
// comes: through the window system's window that holds it, so that a modal
// window blocks it as it would a real one. A click sent to the widget itself
// would go round that.
void UserClick(QWidget& widget);
void UserClick(QWidget& widget, QPoint at);
