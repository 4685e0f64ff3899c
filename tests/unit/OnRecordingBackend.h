#pragma once

#include "RecordingBackend.h"
#include "forms/Application.h"
#include "forms/backend/EmbeddedResources.h"

#include <gtest/gtest.h>

// The application object as the program has it, on the tests' recording backend,
// with the resources built into the test.
class OnRecordingBackend : public testing::Test
{
protected:
    void SetUp() override { application_.Initialize(); }

    // The window the layer made last.
    RecordingBackend::Window& LastWindow() const { return *backend_.Windows().back(); }

    RecordingBackend backend_{forms::backend::EmbeddedResource}; // first: the application is on it
    TApplication application_{backend_.MakePlatform()};
};
