#include "NativeDesktop.h"

namespace qtbackend
{

void NativeDesktop::AskForFrame(QWidget&) {}

std::optional<FrameExtents> NativeDesktop::FrameNow(QWidget&)
{
    return std::nullopt;
}

void NativeDesktop::WhenFrameKnown(QWidget&, std::function<void(const FrameExtents&)>) {}

bool NativeDesktop::PlaceInScreenPixels(QWidget&, const QRect&)
{
    return false;
}

void NativeDesktop::AnnounceAsDialog(const QWidget&) {}

void NativeDesktop::Watch(QWidget&, std::function<void()>) {}

void NativeDesktop::StopWatching(const QWidget&) {}

} // namespace qtbackend
