#pragma once

#include "winapi/MessageBoxPresenter.h"

#include <functional>
#include <string>
#include <vector>

// Stands in for the window layer's message box while it lives, keeping a copy
// of every call; the presenter it replaced comes back when it goes.
class MessageBoxRecorder
{
public:
    struct Call
    {
        HWND owner;
        std::string text;
        std::string caption;
        UINT type;
    };

    // Runs inside each box, as a user would act while it is open.
    using WhileOpen = std::function<void(const Call&)>;

    explicit MessageBoxRecorder(WhileOpen whileOpen = {});
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // In the order the boxes were opened.
    const std::vector<Call>& Calls() const { return calls_; }

private:
    std::vector<Call> calls_;
    WhileOpen whileOpen_;
    winapi::MessageBoxPresenter previous_;
};
