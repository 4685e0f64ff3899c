#include "BoxIcons.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qtbackend
{
namespace
{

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

void DrawInformation(QPainter& painter)
{
    DrawDisc(painter, QColor(32, 96, 214));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(14.0, 6.5, 4.0, 4.0));
    painter.drawRoundedRect(QRectF(14.2, 13.0, 3.6, 13.0), 1.6, 1.6);
}

void DrawQuestion(QPainter& painter)
{
    DrawDisc(painter, QColor(32, 96, 214));
    QFont font;
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0.0, 0.0, kGrid, kGrid), Qt::AlignCenter, QStringLiteral("?"));
}

void Draw(QPainter& painter, QMessageBox::Icon icon, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.width() / kGrid, area.height() / kGrid);
    switch (icon)
    {
    case QMessageBox::Warning:
        DrawWarning(painter);
        break;
    case QMessageBox::Critical:
        DrawCritical(painter);
        break;
    case QMessageBox::Information:
        DrawInformation(painter);
        break;
    case QMessageBox::Question:
        DrawQuestion(painter);
        break;
    case QMessageBox::NoIcon:
        break;
    }
    painter.restore();
}

// A picture `size` device pixels square.
QPixmap DrawPicture(QMessageBox::Icon icon, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        Draw(painter, icon, QRectF(0.0, 0.0, size, size));
    }
    return picture;
}

class BoxIconEngine final : public QIconEngine
{
public:
    explicit BoxIconEngine(QMessageBox::Icon icon) : icon_(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        Draw(*painter, icon_, rect);
    }

    // Asked in device pixels: QIcon marks the picture with the screen's ratio itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return DrawPicture(icon_, std::min(size.width(), size.height()));
    }

    QIconEngine* clone() const override { return new BoxIconEngine(icon_); }

private:
    QMessageBox::Icon icon_;
};

} // namespace

QIcon BoxIcon(QMessageBox::Icon icon)
{
    return QIcon(new BoxIconEngine(icon));
}

} // namespace qtbackend
