#include "QtWindow.h"

#include "FirstDrawing.h"
#include "FirstPress.h"
#include "FontsAndColours.h"
#include "Frame.h"
#include "QtButton.h"
#include "forms/Density.h"

#include <QCloseEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace qtbackend
{

FormWidget::FormWidget(std::function<void()> onClosed) : onClosed_(std::move(onClosed)) {}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The window stays until the layer destroys it; closing ends the program's loop.
    event->ignore();
    hide();
    onClosed_();
}

void FormWidget::Lost()
{
    hide();
    onClosed_();
}

QtWindow::QtWindow(std::function<void()> onClosed, NativeDesktop& native)
    : native_(native), widget_(std::make_unique<FormWidget>(std::move(onClosed)))
{
    widget_->setAutoFillBackground(true);
    // Asked as the window is made, so that a window manager that answers does so while the
    // form builds itself.
    native_.AskForFrame(*widget_);
}

QtWindow::~QtWindow()
{
    native_.StopWatching(*widget_);
}

void QtWindow::SetBounds(const forms::Bounds& outer)
{
    outer_ = outer;
    if (shown_)
    {
        Place();
    }
}

void QtWindow::Place()
{
    // The stored rectangle is the outer one; the toolkit places and sizes what
    // lies inside the frame, so the frame is taken off on every side.
    widget_->setGeometry(outer_.left + frame_.left, outer_.top + frame_.top,
                         std::max(1, outer_.width - frame_.left - frame_.right),
                         std::max(1, outer_.height - frame_.top - frame_.bottom));
    PlaceInScreenPixels();
}

void QtWindow::PlaceInScreenPixels()
{
    // At a higher density the toolkit scales its pixels, the place too, and rounds each side of
    // the frame: where the window system lets it, the window goes exactly where the Windows
    // program puts it, at the stored place in the screen's pixels, with the layout's size at
    // the screen's density by the layer's rule. At a density of one, the toolkit's pixels are
    // the screen's and it has placed the window exactly.
    if (!qFuzzyCompare(widget_->devicePixelRatioF(), 1.0))
    {
        native_.PlaceInScreenPixels(*widget_, OuterInScreenPixels());
    }
}

QRect QtWindow::OuterInScreenPixels() const
{
    // The layer laid the window out for the toolkit's logical density (PixelsPerInchAt); the
    // screen has that times the ratio of its pixels to the toolkit's.
    const QScreen* screen = widget_->screen();
    const double logical = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    const int laidOutFor = static_cast<int>(std::lround(logical));
    const int screenDensity = static_cast<int>(std::lround(logical * widget_->devicePixelRatioF()));
    const auto scaled = [&](int value) {
        return forms::ScaledToDensity(value, screenDensity, laidOutFor);
    };
    return QRect(outer_.left, outer_.top, scaled(outer_.width), scaled(outer_.height));
}

void QtWindow::SetCaption(const std::u16string& caption)
{
    widget_->setWindowTitle(QString::fromStdU16String(caption));
}

void QtWindow::SetColor(forms::Color color)
{
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ColorFor(color, palette));
    widget_->setPalette(palette);
}

void QtWindow::SetFont(const forms::backend::Typeface& font)
{
    ApplyFont(*widget_, font, QPalette::WindowText);
}

std::unique_ptr<forms::backend::ButtonPeer> QtWindow::MakeButton(std::function<void()> onClick)
{
    return std::make_unique<QtButton>(*widget_, std::move(onClick));
}

void QtWindow::SetTabOrder(const std::vector<forms::backend::ButtonPeer*>& inOrder)
{
    QWidget* previous = nullptr;
    firstInTabOrder_ = nullptr;
    for (forms::backend::ButtonPeer* native : inOrder)
    {
        QWidget* button = static_cast<QtButton*>(native)->Widget();
        if (previous == nullptr)
        {
            firstInTabOrder_ = button;
        }
        else
        {
            QWidget::setTabOrder(previous, button);
        }
        previous = button;
    }
}

void QtWindow::Show()
{
    const bool first = !shown_;
    shown_ = true;
    const auto answered = first ? native_.FrameNow(*widget_) : std::nullopt;
    if (answered)
    {
        frame_ = *answered;
    }
    Place();
    widget_->show();
    // As it maps the window, Qt asks the window manager again for sizes in its own steps.
    PlaceInScreenPixels();
    if (first)
    {
        // The faces of the window's fonts are chosen as it is first painted, not before it is
        // mapped: the first paint loads the fonts in any case, and the window manager maps the
        // window meanwhile. Every box takes its fonts from the main window's, the first shown.
        OnFirstDrawing(
            *widget_, [widget = widget_.get()] { GiveHangulFaces(*widget); },
            [widget = widget_.get()] { PrepareForFirstPress(*widget); });
    }
    else
    {
        // The fonts the window shows with are final now.
        GiveHangulFaces(*widget_);
    }
    if (first && !answered)
    {
        // The window manager did not answer before the map: it sets the frame as it maps the
        // window, and the window is placed anew then, before the user sees it.
        native_.WhenFrameKnown(*widget_, [this](const FrameExtents& frame) {
            if (frame != frame_)
            {
                frame_ = frame;
                Place();
            }
        });
    }
    native_.Watch(*widget_, [widget = widget_.get()] { widget->Lost(); });
    // Where the toolkit draws the frame, its size is known only now: the outer size stays
    // the stored one, frame included, as under X11.
    if (const auto drawn = DrawnFrameExtents(*widget_))
    {
        frame_ = *drawn;
        Place();
    }
    if (firstInTabOrder_ != nullptr)
    {
        firstInTabOrder_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void QtWindow::Close()
{
    widget_->close();
}

} // namespace qtbackend
