#pragma once

#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The program's main window as a user finds it on screen, and its buttons from
// top to bottom. Null and empty while it is not shown.
struct ProgramWindow
{
    static inline const QString kTitle =
        QStringLiteral("Delphi에서 C++로 구현한 클래스를 사용하는 방법 예제.");

    QWidget* window = nullptr;
    QList<QPushButton*> buttons;
};
ProgramWindow FindProgramWindow();
