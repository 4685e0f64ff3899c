#pragma once

#include "RecordingBackend.h"
#include "forms/Application.h"

#include <gtest/gtest.h>

// The application object as the program has it, on a backend that records.
class OnRecordingBackend : public testing::Test
{
protected:
    void SetUp() override { application_.Initialize(); }

    // The window the layer made last.
    RecordingBackend::Window& LastWindow() const { return *backend_.Windows().back(); }

    RecordingBackend backend_; // first: the application is made on it
    TApplication application_;
};
