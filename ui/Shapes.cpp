// Outline shapes: drawn in the window-text colour, see-through, and never in
// the way of the mouse.
#include "ui/Shapes.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Device coordinates within this of a whole number count as that number, so
// that 1.5 × 3 = 4.5000000001 does not lose a pixel.
constexpr double kSnap = 1e-6;

// A length of the painter's pixels in device pixels: rounded, at least one.
int devicePixels(int length, double scale)
{
    return std::max(1, static_cast<int>(std::lround(length * std::abs(scale))));
}

}  // namespace

QRect devicePixelsInside(const QPainter& painter, const QRectF& area, QTransform* toDevice)
{
    // What the painter adds to the world transform: the widget's place in its
    // window and the screen's scale.
    const QTransform base = painter.worldTransform().inverted() * painter.deviceTransform();
    if (toDevice != nullptr) {
        *toDevice = base;
    }
    const QRectF device = painter.deviceTransform().mapRect(area);
    const int left = static_cast<int>(std::ceil(device.left() - kSnap));
    const int top = static_cast<int>(std::ceil(device.top() - kSnap));
    const int right = static_cast<int>(std::floor(device.right() + kSnap));
    const int bottom = static_cast<int>(std::floor(device.bottom() + kSnap));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void drawSharpOutline(QPainter& painter, const QRect& bounds, int width, const QColor& colour)
{
    if (bounds.isEmpty()) {
        return;
    }
    if (painter.deviceTransform().type() > QTransform::TxScale) {
        // Turned or sheared: whole pixel rings of the painter's own pixels.
        painter.save();
        painter.setPen(QPen(colour, 0));
        painter.setBrush(Qt::NoBrush);
        for (int ring = 0; ring < width; ++ring) {
            painter.drawRect(bounds.adjusted(ring, ring, -1 - ring, -1 - ring));
        }
        painter.restore();
        return;
    }
    QTransform base;
    const QRect area = devicePixelsInside(painter, QRectF(bounds), &base);
    if (area.isEmpty()) {
        return;
    }
    const int across = std::min(devicePixels(width, base.m11()), area.width());
    const int down = std::min(devicePixels(width, base.m22()), area.height());
    painter.save();
    // Device pixels from here on: nothing is scaled, so nothing is smoothed.
    painter.setWorldTransform(base.inverted());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), down), colour);
    painter.fillRect(QRect(area.left(), area.bottom() + 1 - down, area.width(), down), colour);
    painter.fillRect(QRect(area.left(), area.top(), across, area.height()), colour);
    painter.fillRect(QRect(area.right() + 1 - across, area.top(), across, area.height()), colour);
    painter.restore();
}

void drawSharpRoundedOutline(QPainter& painter, const QRect& bounds, int width, const QColor& colour)
{
    if (bounds.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QRectF area = QRectF(bounds);
    int pen = width;
    if (painter.deviceTransform().type() <= QTransform::TxScale) {
        // In device pixels, with a pen of whole device pixels.
        QTransform base;
        const QRect device = devicePixelsInside(painter, area, &base);
        if (device.isEmpty()) {
            painter.restore();
            return;
        }
        pen = std::min(devicePixels(width, base.m11()), devicePixels(width, base.m22()));
        pen = std::min({pen, device.width(), device.height()});
        painter.setWorldTransform(base.inverted());
        area = QRectF(device.left(), device.top(), device.width(), device.height());
    }
    // The pen runs along the middle of the border, so it is inset by half its width.
    const qreal half = pen / 2.0;
    const QRectF outline = area.adjusted(half, half, -half, -half);
    const qreal radius = std::min(outline.width(), outline.height()) / 6.0;
    painter.setPen(QPen(colour, pen));
    painter.drawRoundedRect(outline, radius, radius);
    painter.restore();
}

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
        drawSharpOutline(painter, rect(), borderWidth_, colour);
        return;
    }
    drawSharpRoundedOutline(painter, rect(), borderWidth_, colour);
}

}  // namespace ui
