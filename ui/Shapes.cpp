// Outline shapes: drawn in the window-text colour, see-through, and never in
// the way of the mouse.
#include "ui/Shapes.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace ui {

Shape::Shape(Kind kind, int borderWidth, QWidget* parent)
    : QWidget(parent), kind_(kind), borderWidth_(std::max(1, borderWidth))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    if (kind_ == Kind::Rectangle) {
        // Whole pixel rings from the outer edge inwards.
        painter.setPen(QPen(colour, 0));
        for (int ring = 0; ring < borderWidth_; ++ring) {
            painter.drawRect(rect().adjusted(ring, ring, -1 - ring, -1 - ring));
        }
        return;
    }
    // The pen runs along the middle of the border, so it is inset by half its width.
    const qreal half = borderWidth_ / 2.0;
    const QRectF outline = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, borderWidth_));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = std::min(outline.width(), outline.height()) / 6.0;
    painter.drawRoundedRect(outline, radius, radius);
}

}  // namespace ui
