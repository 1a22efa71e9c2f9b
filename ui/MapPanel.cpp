// The overhead map: walls, checkpoint boxes and the replayed track drawn pixel
// by pixel into a kept image.
#include "ui/MapPanel.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ui/Layout.h"

namespace ui {

namespace {

// The replay's dotted pen: one pixel drawn, two left out.
constexpr int kDotPeriod = 3;

// The pixel a map coordinate falls in: whole numbers name a pixel, and a half
// (a cell centre of an odd-sized cell) is that pixel's centre.
int pixelOf(double v)
{
    return static_cast<int>(std::floor(v));
}

}  // namespace

MapPanel::MapPanel(QWidget* parent)
    : QWidget(parent),
      pen_(QApplication::palette().color(QPalette::Active, QPalette::WindowText)),
      background_(QApplication::palette().color(QPalette::Active, QPalette::Window))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Its own colours: the window's background colour setting leaves the map alone.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background_);
    colours.setColor(QPalette::WindowText, pen_);
    setPalette(colours);
    image_ = QImage(QSize(1, 1), QImage::Format_RGB32);
    image_.fill(background_);
}

void MapPanel::clear()
{
    syncImage();
    image_.fill(background_);
    touched(image_.rect());
    update();
}

void MapPanel::setLineStyle(maze::LineStyle style) { style_ = style; }

void MapPanel::setLineWidth(int width) { lineWidth_ = std::max(1, width); }

void MapPanel::plot(int x, int y, QRgb colour)
{
    // Wider pens put a square of pixels round the point.
    const int from = -(lineWidth_ - 1) / 2;
    for (int dy = from; dy < from + lineWidth_; ++dy) {
        for (int dx = from; dx < from + lineWidth_; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px >= 0 && py >= 0 && px < image_.width() && py < image_.height()) {
                image_.setPixel(px, py, colour);
                touched(QRect(px, py, 1, 1));
            }
        }
    }
}

void MapPanel::drawLine(double x1, double y1, double x2, double y2, maze::Ink ink)
{
    syncImage();
    const QRgb colour = (ink == maze::Ink::Pen ? pen_ : background_).rgb();
    int x = pixelOf(x1);
    int y = pixelOf(y1);
    const int xEnd = pixelOf(x2);
    const int yEnd = pixelOf(y2);
    const int dx = std::abs(xEnd - x);
    const int dy = -std::abs(yEnd - y);
    const int sx = x < xEnd ? 1 : -1;
    const int sy = y < yEnd ? 1 : -1;
    int error = dx + dy;
    // Bresenham's walk, stopping short of the last point.
    for (int n = 0; x != xEnd || y != yEnd; ++n) {
        if (style_ == maze::LineStyle::Solid || n % kDotPeriod == 0) {
            plot(x, y, colour);
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    const int margin = lineWidth_;
    update(QRect(QPoint(std::min(pixelOf(x1), xEnd), std::min(pixelOf(y1), yEnd)),
                 QPoint(std::max(pixelOf(x1), xEnd), std::max(pixelOf(y1), yEnd)))
               .adjusted(-margin, -margin, margin, margin));
}

void MapPanel::fillBox(int x1, int y1, int x2, int y2, maze::Rgb colour)
{
    // Both corners belong to the box, whichever way round they are given.
    const QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)),
                    QPoint(std::max(x1, x2), std::max(y1, y2)));
    syncImage();
    QPainter painter(&image_);
    painter.fillRect(box, colourOf(colour));
    touched(box);
    update(box);
}

void MapPanel::paintEvent(QPaintEvent* event)
{
    syncImage();
    QPainter painter(this);
    // The panel's place in its window and the screen's scale.
    const QTransform toDevice = painter.deviceTransform();
    // The device pixels whose centres lie on the panel.
    const QRectF exact = toDevice.mapRect(QRectF(rect()));
    const auto first = [](double edge) { return static_cast<int>(std::ceil(edge - 0.5 - 1e-6)); };
    const QRect area(QPoint(first(exact.left()), first(exact.top())),
                     QPoint(first(exact.right()) - 1, first(exact.bottom()) - 1));
    if (toDevice.type() > QTransform::TxScale || area.isEmpty()) {
        painter.fillRect(event->rect(), background_);
        painter.drawImage(event->rect().topLeft(), image_, event->rect());
        return;
    }
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    if (whole(toDevice.m11()) && whole(toDevice.m22()) && whole(toDevice.dx()) && whole(toDevice.dy())) {
        // Every map pixel is a block of whole device pixels already: drawn as
        // it is, enlarged without smoothing.
        painter.drawImage(event->rect().topLeft(), image_, event->rect());
        return;
    }
    // Device pixels the panel only partly covers lie outside the copy and
    // show the background.
    if (!whole(exact.left()) || !whole(exact.top()) || !whole(exact.right()) || !whole(exact.bottom())) {
        painter.fillRect(event->rect(), background_);
    }
    // In device pixels, one to one: the screen's scale smooths nothing.
    syncDeviceCopy(area, toDevice);
    painter.setWorldTransform(toDevice.inverted());
    painter.drawImage(area.topLeft(), deviceCopy_);
}

void MapPanel::touched(const QRect& pixels) { stale_ |= pixels; }

// The map at the screen's density: every device pixel takes the colour of the
// map pixel its centre lies in, so the map's pixels become blocks of whole
// device pixels, side by side, where the screen's scale puts them. Only what
// was drawn since the last paint is copied again.
void MapPanel::syncDeviceCopy(const QRect& area, const QTransform& toDevice) const
{
    const bool sameGrid = deviceCopy_.size() == area.size() && deviceArea_ == area &&
                          deviceTransform_ == toDevice;
    if (!sameGrid) {
        deviceCopy_ = QImage(area.size(), QImage::Format_RGB32);
        deviceArea_ = area;
        deviceTransform_ = toDevice;
        // The map column of each device column, the map row of each device row.
        const auto mapOf = [](int device, double origin, double scale, int count) {
            const int i = static_cast<int>(std::floor((device + 0.5 - origin) / scale));
            return std::clamp(i, 0, count - 1);
        };
        columnOf_.resize(static_cast<std::size_t>(area.width()));
        for (int c = 0; c < area.width(); ++c) {
            columnOf_[static_cast<std::size_t>(c)] =
                mapOf(area.left() + c, toDevice.dx(), toDevice.m11(), image_.width());
        }
        rowOf_.resize(static_cast<std::size_t>(area.height()));
        for (int r = 0; r < area.height(); ++r) {
            rowOf_[static_cast<std::size_t>(r)] =
                mapOf(area.top() + r, toDevice.dy(), toDevice.m22(), image_.height());
        }
        stale_ = image_.rect();
    }
    const QRect part = stale_ & image_.rect();
    stale_ = QRect();
    if (part.isEmpty()) {
        return;
    }
    for (int r = 0; r < area.height(); ++r) {
        const int y = rowOf_[static_cast<std::size_t>(r)];
        if (y < part.top() || y > part.bottom()) {
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(deviceCopy_.scanLine(r));
        for (int c = 0; c < area.width(); ++c) {
            const int x = columnOf_[static_cast<std::size_t>(c)];
            if (x >= part.left() && x <= part.right()) {
                to[c] = from[x];
            }
        }
    }
}

// A hidden panel gets no resize events, and the map is drawn while hidden; so
// the image follows the panel's size whenever it is used. A new size keeps the
// drawing at the top-left corner; what is new is background.
void MapPanel::syncImage() const
{
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (image_.size() == wanted) {
        return;
    }
    QImage resized(wanted, QImage::Format_RGB32);
    resized.fill(background_);
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = std::move(resized);
    stale_ = image_.rect();
}

const QImage& MapPanel::image() const
{
    syncImage();
    return image_;
}

}  // namespace ui
