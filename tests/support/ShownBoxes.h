#pragma once

#include "RecordingBackend.h"
#include "forms/Application.h"

#include <functional>
#include <utility>
#include <vector>

// An application object on the tests' recording backend, for as long as it lives:
// every message box the program shows meanwhile is kept, in the order opened.
class ShownBoxes
{
public:
    using Box = RecordingBackend::Box;
    // Runs inside each box, as a user would act while it is open.
    using WhileOpen = std::function<void(const Box&)>;

    explicit ShownBoxes(WhileOpen whileOpen = {})
    {
        backend_.whileBoxOpen = std::move(whileOpen);
        application_.Initialize();
    }

    const std::vector<Box>& Calls() const { return backend_.Boxes(); }

private:
    RecordingBackend backend_;
    TApplication application_{backend_.MakePlatform()};
};
