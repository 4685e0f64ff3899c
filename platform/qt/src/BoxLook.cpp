#include "BoxLook.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>

#include <algorithm>

namespace qtbackend
{
namespace
{

// The signs a box of this program shows: a warning, and a failure.
enum class Sign
{
    Warning,
    Critical,
};

// Each icon is drawn on a grid of 32 by 32, scaled to the pixels it fills.
constexpr qreal kGrid = 32.0;

void DrawWarning(QPainter& painter)
{
    QPainterPath triangle;
    triangle.moveTo(16.0, 2.0);
    triangle.lineTo(30.5, 28.5);
    triangle.lineTo(1.5, 28.5);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(40, 32, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 214, 0));
    painter.drawPath(triangle);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(14.2, 9.0, 3.6, 12.0), 1.6, 1.6);
    painter.drawEllipse(QRectF(14.0, 22.6, 4.0, 4.0));
}

void DrawDisc(QPainter& painter, const QColor& colour)
{
    painter.setPen(QPen(colour.darker(150), 1.2));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1.5, 1.5, 29.0, 29.0));
}

void DrawCritical(QPainter& painter)
{
    DrawDisc(painter, QColor(214, 32, 32));
    painter.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void Draw(QPainter& painter, Sign sign, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.width() / kGrid, area.height() / kGrid);
    switch (sign)
    {
    case Sign::Warning:
        DrawWarning(painter);
        break;
    case Sign::Critical:
        DrawCritical(painter);
        break;
    }
    painter.restore();
}

// A picture `size` device pixels square.
QPixmap DrawPicture(Sign sign, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        Draw(painter, sign, QRectF(0.0, 0.0, size, size));
    }
    return picture;
}

class BoxIconEngine final : public QIconEngine
{
public:
    explicit BoxIconEngine(Sign sign) : sign_(sign) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        Draw(*painter, sign_, rect);
    }

    // Asked in device pixels: QIcon marks the picture with the screen's ratio itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return DrawPicture(sign_, std::min(size.width(), size.height()));
    }

    QIconEngine* clone() const override { return new BoxIconEngine(sign_); }

private:
    Sign sign_;
};

// A message box's icon, drawn as shapes afresh for the pixels it is asked to fill: sharp at
// any density, where the style's own are 32-pixel bitmaps that a denser screen stretches.
QIcon DrawnIcon(Sign sign)
{
    return QIcon(new BoxIconEngine(sign));
}

// The application's style, but for the box's icons and its buttons' icons.
class BoxStyle final : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        switch (icon)
        {
        case SP_MessageBoxWarning:
            return DrawnIcon(Sign::Warning);
        case SP_MessageBoxCritical:
            return DrawnIcon(Sign::Critical);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        // The size of a Windows message box's icon, in device-independent pixels.
        return metric == PM_MessageBoxIconSize ? 32
                                               : QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        switch (hint)
        {
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        case SH_MessageBox_TextInteractionFlags:
            // The text is not for selecting with the mouse, as in a Windows message box, where
            // Ctrl+C copies the whole box. A text that can be selected is laid out as a document,
            // several times over as the box sizes itself: nearly half of what a box costs.
            return Qt::NoTextInteraction;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }
};

} // namespace

BoxLook::BoxLook() : style_(std::make_unique<BoxStyle>()) {}

BoxLook::~BoxLook() = default;

void BoxLook::ApplyTo(QMessageBox& box)
{
    box.setStyle(style_.get());
    // Drawn again through the new style, at the ratio of the screen the box opens on.
    box.setIcon(box.icon());
    // The buttons were made before the style came: they carry the old style's icons.
    for (QAbstractButton* button : box.buttons())
    {
        button->setIcon(QIcon());
    }
    // Buttons made from now on are made by the box's button row, which asks its own style
    // whether they carry icons: with this one they come without, and no icon is looked for.
    if (auto* row = box.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
    {
        row->setStyle(style_.get());
    }
}

} // namespace qtbackend
