#pragma once

#include "ProgramWindow.h"
#include "TForm1.h"
#include "forms/Application.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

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
        ASSERT_NE(window_, nullptr) << "no visible window with the form's caption";
        ASSERT_EQ(static_cast<std::size_t>(shown.buttons.size()), expected::kButtons.size())
            << "the window shows other buttons than the layout's";
        // As a user tells them apart: by what they say.
        for (const expected::Button& button : expected::kButtons)
        {
            const QString caption = ToQString(button.captionUtf16);
            const auto found =
                std::find_if(shown.buttons.begin(), shown.buttons.end(),
                             [&caption](const QPushButton* b) { return b->text() == caption; });
            ASSERT_NE(found, shown.buttons.end()) << button.name << " is not on the main window";
            buttons_.push_back(*found);
        }
    }

    void TearDown() override { Free(form_); }

    TForm1* form_ = nullptr;
    QWidget* window_ = nullptr;
    std::vector<QPushButton*> buttons_; // in the order of expected::kButtons
};
