#pragma once

#include <QMessageBox>
#include <QObject>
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

// Steps to run once the event loop is running again: a click that opens a box
// returns only after the box is closed, so what happens inside is set up first.
// A step still pending when these go is cancelled and fails the test, rather
// than running later, in another test's loop, on locals that are gone.
class IdleSteps
{
public:
    IdleSteps() = default;
    ~IdleSteps();
    IdleSteps(const IdleSteps&) = delete;
    IdleSteps& operator=(const IdleSteps&) = delete;

    void Then(std::function<void()> step);

private:
    QObject context_;
    int pending_ = 0;
};
