#pragma once

#include <QMessageBox>
#include <QStyle>

#include <memory>

namespace qtbackend
{

// How a message box looks beyond its text: its icon drawn for the density of the screen, so
// that it stays sharp at twice the density instead of being a small bitmap blown up, its
// buttons with their words alone, and its text not selectable with the mouse, as a Windows
// message box shows them. The box keeps its
// icon (and with it its role and its sound) as QMessageBox knows it. Make the look before the
// box, so that it outlives the box that uses it.
class BoxLook
{
public:
    BoxLook();
    ~BoxLook();
    BoxLook(const BoxLook&) = delete;
    BoxLook& operator=(const BoxLook&) = delete;

    void ApplyTo(QMessageBox& box);

private:
    std::unique_ptr<QStyle> style_;
};

} // namespace qtbackend
