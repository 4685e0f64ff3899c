#include "UserClick.h"

#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

void UserClick(QWidget& widget)
{
    UserClick(widget, widget.rect().center());
}

void UserClick(QWidget& widget, QPoint at)
{
    QWidget& window = *widget.window();
    QWindow* shown = window.windowHandle();
    ASSERT_NE(shown, nullptr) << "the window is not on screen";
    QTest::mouseClick(shown, Qt::LeftButton, {}, widget.mapTo(&window, at));
}
