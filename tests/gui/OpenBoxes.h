#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

// The message boxes on screen.
std::vector<QMessageBox*> OpenBoxes();

// What a user reads in a box.
struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool plainText; // never read as HTML
    std::vector<QString> buttons;
};
SeenBox Read(const QMessageBox& box);

// Presses the box's only button, as a user would with the mouse.
void PressOk(QMessageBox& box);

// Clicks `widget`, and reads and presses OK in every box that the click opens.
std::vector<SeenBox> ClickAndCloseBoxes(QWidget& widget);

// Runs `step` once the event loop is running again: a click that opens a box
// returns only after the box is closed, so what happens inside is set up first.
void WhenIdle(std::function<void()> step);
