#pragma once

#include "X11FrameExtents.h"
#include "forms/backend/Backend.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace qtbackend
{

// The top-level widget; closing it tells the layer instead of deciding itself.
class FormWidget final : public QWidget
{
public:
    explicit FormWidget(std::function<void()> onClosed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> onClosed_;
};

class QtWindow final : public forms::backend::WindowPeer
{
public:
    explicit QtWindow(std::function<void()> onClosed);

    void SetBounds(const forms::Bounds& outer) override;
    void SetCaption(const std::u16string& caption) override;
    void SetColor(forms::Color color) override;
    void SetFont(const forms::Font& font) override;
    std::unique_ptr<forms::backend::ButtonPeer> MakeButton(std::function<void()> onClick) override;
    void SetTabOrder(const std::vector<forms::backend::ButtonPeer*>& inOrder) override;
    void Show() override;
    void Close() override;

    QWidget& Widget() { return *widget_; }

private:
    void Place();

    std::unique_ptr<FormWidget> widget_;
    forms::Bounds outer_;
    bool placedOnce_ = false;
    FrameExtents frame_;
    QPointer<QWidget> firstInTabOrder_;
};

} // namespace qtbackend
