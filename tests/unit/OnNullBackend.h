#pragma once

#include "forms/Application.h"
#include "forms/backend/EmbeddedResources.h"
#include "nullbackend/NullBackend.h"

#include <gtest/gtest.h>

// The application object as the program has it, on the layer's null backend,
// with the resources built into the test.
class OnNullBackend : public testing::Test
{
protected:
    using NullBackend = nullbackend::NullBackend;

    void SetUp() override { application_.Initialize(); }

    // The window the layer made last.
    NullBackend::Window& LastWindow() const { return *backend_.Windows().back(); }

    NullBackend backend_{forms::backend::EmbeddedResource}; // first: the application is on it
    TApplication application_{backend_.MakePlatform()};
};
