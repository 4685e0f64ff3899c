#include "ProgramWindow.h"

#include <QApplication>

#include <algorithm>

ProgramWindow FindProgramWindow()
{
    ProgramWindow found;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget->isVisible() && widget->windowTitle() == ProgramWindow::kTitle)
        {
            found.window = widget;
            found.buttons = widget->findChildren<QPushButton*>();
            std::sort(found.buttons.begin(), found.buttons.end(),
                      [](const QPushButton* a, const QPushButton* b) { return a->y() < b->y(); });
        }
    }
    return found;
}
