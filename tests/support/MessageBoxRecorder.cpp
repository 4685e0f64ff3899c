#include "MessageBoxRecorder.h"

#include "winapi/MessageBox.h"

#include <utility>

MessageBoxRecorder::MessageBoxRecorder(WhileOpen whileOpen) : whileOpen_(std::move(whileOpen))
{
    previous_ = winapi::SetMessageBoxPresenter([this](const winapi::MessageBoxCall& call) {
        calls_.push_back(
            {call.owner, std::string(call.text), std::string(call.caption), call.type});
        if (whileOpen_)
        {
            // By value: a nested box may grow the vector while this one is open.
            const Call opened = calls_.back();
            whileOpen_(opened);
        }
        return IDOK;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    winapi::SetMessageBoxPresenter(std::move(previous_));
}
