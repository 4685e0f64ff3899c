#pragma once

#include "ProgramWindow.h"
#include "TForm1.h"
#include "forms/Application.h"

#include <QList>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

// Each test's main window: made and shown before the test, found on the screen as a user finds
// it, and freed after it.
class ShownMainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        Application->CreateForm(&form_);
        form_->Show();
        const ProgramWindow shown = FindProgramWindow();
        window_ = shown.window;
        buttons_ = shown.buttons;
        ASSERT_NE(window_, nullptr) << "no visible window with the form's caption";
        ASSERT_EQ(buttons_.size(), 2);
    }

    void TearDown() override { Free(form_); }

    TForm1* form_ = nullptr;
    QWidget* window_ = nullptr;
    QList<QPushButton*> buttons_; // from top to bottom
};
