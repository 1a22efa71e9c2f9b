// Outline shapes: drawn in the window-text colour, see-through, and never in
// the way of the mouse.
#include "ui/controls/Shapes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QPainter>
#include <QPen>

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

// The part of the device that lies wholly inside a rectangle of the painter's
// coordinates, in device pixels; the transform the painter adds on top of its
// world transform is put in toDevice. Only moves and scaling are expected.
QRect devicePixelsInside(const QPainter& painter, const QRectF& area, QTransform& toDevice)
{
    // What the painter adds to the world transform: the widget's place in its
    // window and the screen's scale.
    toDevice = painter.worldTransform().inverted() * painter.deviceTransform();
    const QRectF device = painter.deviceTransform().mapRect(area);
    const int left = static_cast<int>(std::ceil(device.left() - kSnap));
    const int top = static_cast<int>(std::ceil(device.top() - kSnap));
    const int right = static_cast<int>(std::floor(device.right() + kSnap));
    const int bottom = static_cast<int>(std::floor(device.bottom() + kSnap));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Where a border drawn inside bounds lies on the device.
struct DeviceBorder {
    QTransform toDevice;  // what the painter adds to its world transform
    QRect area;           // the device pixels inside bounds; empty: nothing to draw
    int across = 0;       // the thickness of the left and right edges, in device pixels
    int down = 0;         // the thickness of the top and bottom edges
};

// The border of the given width (in the painter's pixels) in whole device
// pixels, each edge no thicker than the area; std::nullopt where the painter
// turns or shears, which leaves the border to the painter's own pixels.
std::optional<DeviceBorder> deviceBorder(const QPainter& painter, const QRect& bounds, int width)
{
    DeviceBorder border;
    if (bounds.isEmpty()) {
        return border;
    }
    if (painter.deviceTransform().type() > QTransform::TxScale) {
        return std::nullopt;
    }
    border.area = devicePixelsInside(painter, QRectF(bounds), border.toDevice);
    if (!border.area.isEmpty()) {
        border.across = std::min(devicePixels(width, border.toDevice.m11()), border.area.width());
        border.down = std::min(devicePixels(width, border.toDevice.m22()), border.area.height());
    }
    return border;
}

}  // namespace

void drawSharpOutline(QPainter& painter, const QRect& bounds, int width, const QColor& colour)
{
    const std::optional<DeviceBorder> border = deviceBorder(painter, bounds, width);
    if (!border) {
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
    const QRect& area = border->area;
    if (area.isEmpty()) {
        return;
    }
    const int across = border->across;
    const int down = border->down;
    painter.save();
    // Device pixels from here on: nothing is scaled, so nothing is smoothed.
    painter.setWorldTransform(border->toDevice.inverted());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), down), colour);
    painter.fillRect(QRect(area.left(), area.bottom() + 1 - down, area.width(), down), colour);
    painter.fillRect(QRect(area.left(), area.top(), across, area.height()), colour);
    painter.fillRect(QRect(area.right() + 1 - across, area.top(), across, area.height()), colour);
    painter.restore();
}

void drawSharpRoundedOutline(QPainter& painter, const QRect& bounds, int width, const QColor& colour)
{
    const std::optional<DeviceBorder> border = deviceBorder(painter, bounds, width);
    if (border && border->area.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QRectF area = QRectF(bounds);
    int pen = width;
    if (border) {
        // In device pixels, with a pen of whole device pixels.
        pen = std::min(border->across, border->down);
        painter.setWorldTransform(border->toDevice.inverted());
        area = QRectF(border->area);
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
