#pragma once

#include "Frame.h"
#include "NativeDesktop.h"
#include "forms/backend/Backend.h"

#include <QPointer>
#include <QRect>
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

    // Destroyed from outside: as good as closed.
    void Lost();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> onClosed_;
};

class QtWindow final : public forms::backend::WindowPeer
{
public:
    QtWindow(std::function<void()> onClosed, NativeDesktop& native);
    ~QtWindow() override;
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;

    void SetBounds(const forms::Bounds& outer) override;
    void SetCaption(const std::u16string& caption) override;
    void SetColor(forms::Color color) override;
    void SetFont(const forms::backend::Typeface& font) override;
    std::unique_ptr<forms::backend::ButtonPeer> MakeButton(std::function<void()> onClick) override;
    void SetTabOrder(const std::vector<forms::backend::ButtonPeer*>& inOrder) override;
    void Show() override;
    void Close() override;

    QWidget& Widget() const { return *widget_; }

private:
    void Place();
    void PlaceInScreenPixels();
    QRect OuterInScreenPixels() const;

    NativeDesktop& native_;
    std::unique_ptr<FormWidget> widget_;
    forms::Bounds outer_;
    bool shown_ = false;
    FrameExtents frame_; // as far as it is known
    QPointer<QWidget> firstInTabOrder_;
};

} // namespace qtbackend
