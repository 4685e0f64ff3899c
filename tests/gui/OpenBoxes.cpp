#include "OpenBoxes.h"

#include "UserClick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

std::vector<QMessageBox*> OpenBoxes()
{
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible())
        {
            boxes.push_back(box);
        }
    }
    return boxes;
}

SeenBox Read(const QMessageBox& box)
{
    SeenBox seen{box.windowTitle(), box.text(), box.icon(), box.textFormat() == Qt::PlainText, {}};
    for (QAbstractButton* button : box.buttons())
    {
        seen.buttons.push_back(button->text().remove(u'&'));
    }
    return seen;
}

void PressOk(QMessageBox& box)
{
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    UserClick(*ok);
}

IdleSteps::~IdleSteps()
{
    EXPECT_EQ(pending_, 0) << "a step never ran: the box it waited for did not open";
}

void IdleSteps::Then(std::function<void()> step)
{
    ++pending_;
    QTimer::singleShot(0, &context_, [this, step = std::move(step)] {
        --pending_;
        step();
    });
}

std::vector<SeenBox> ClickAndCloseBoxes(QWidget& widget)
{
    std::vector<SeenBox> seen;
    IdleSteps steps;
    steps.Then([&seen] {
        for (QMessageBox* box : OpenBoxes())
        {
            seen.push_back(Read(*box));
            PressOk(*box);
        }
    });
    UserClick(widget);
    return seen;
}
