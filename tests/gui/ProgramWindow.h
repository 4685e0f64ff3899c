#pragma once

#include "ExpectedQt.h"

#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The program's main window as a user finds it on screen, and its buttons from
// top to bottom. Null and empty while it is not shown.
struct ProgramWindow
{
    static inline const QString kTitle = ToQString(expected::kMainTitleUtf16);

    QWidget* window = nullptr;
    QList<QPushButton*> buttons;
};
ProgramWindow FindProgramWindow();
