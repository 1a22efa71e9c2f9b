// The overhead map: walls, checkpoint boxes and the replayed track drawn pixel
// by pixel into a kept image.
#include "ui/window/MapPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include "ui/controls/Layout.h"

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

// The place of a map pixel in a list of them, row by row.
std::size_t indexOf(const QImage& image, int x, int y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width())
           + static_cast<std::size_t>(x);
}

// Where the device block of a line's map pixel begins: centred on the map
// pixel's centre, and moved inside at the panel's edges, so that the walls
// around the maze are as wide as the others.
int blockStart(int mapPixel, double origin, double scale, int side, int areaStart, int areaCount)
{
    const double centre = origin + (mapPixel + 0.5) * scale;
    const int start = static_cast<int>(std::floor(centre - side / 2.0 + 0.5)) - areaStart;
    return std::clamp(start, 0, std::max(0, areaCount - side));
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
    ground_ = image_;
    onLine_.assign(1, false);
}

void MapPanel::clear()
{
    syncImage();
    image_.fill(background_);
    ground_.fill(background_);
    onLine_.assign(onLine_.size(), false);
    touched(image_.rect());
    update();
}

void MapPanel::setLineStyle(maze::LineStyle style)
{
    style_ = style;
}

void MapPanel::setLineWidth(int width)
{
    lineWidth_ = std::max(1, width);
}

void MapPanel::plot(int x, int y, maze::Ink ink)
{
    const QRgb colour = (ink == maze::Ink::Pen ? pen_ : background_).rgb();
    // Wider pens put a square of pixels round the point.
    const int from = -(lineWidth_ - 1) / 2;
    for (int dy = from; dy < from + lineWidth_; ++dy) {
        for (int dx = from; dx < from + lineWidth_; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px >= 0 && py >= 0 && px < image_.width() && py < image_.height()) {
                image_.setPixel(px, py, colour);
                onLine_[indexOf(image_, px, py)] = ink == maze::Ink::Pen;
                if (ink == maze::Ink::Eraser) {
                    ground_.setPixel(px, py, colour);
                }
                touched(QRect(px, py, 1, 1));
            }
        }
    }
}

void MapPanel::drawLine(double x1, double y1, double x2, double y2, maze::Ink ink)
{
    syncImage();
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
            plot(x, y, ink);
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
    const QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    syncImage();
    for (QImage* image : {&image_, &ground_}) {
        QPainter painter(image);
        painter.fillRect(box, colourOf(colour));
    }
    const QRect covered = box & image_.rect();
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        for (int x = covered.left(); x <= covered.right(); ++x) {
            onLine_[indexOf(image_, x, y)] = false;
        }
    }
    touched(box);
    update(box);
}

void MapPanel::paintEvent(QPaintEvent* event)
{
    syncImage();
    QPainter painter(this);
    // The panel's place in its window and the screen's scale.
    const QTransform toDevice = painter.deviceTransform();
    // The device pixels the panel paints on: Qt takes its edges to the
    // nearest device pixel, halves upwards.
    const QRectF exact = toDevice.mapRect(QRectF(rect()));
    const auto nearest = [](double edge) { return static_cast<int>(std::floor(edge + 0.5 + 1e-6)); };
    const QRect area(QPoint(nearest(exact.left()), nearest(exact.top())),
                     QPoint(nearest(exact.right()) - 1, nearest(exact.bottom()) - 1));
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
    // Should the window system round the edges otherwise, the device pixels
    // outside the copy show the background.
    if (!whole(exact.left()) || !whole(exact.top()) || !whole(exact.right()) || !whole(exact.bottom())) {
        painter.fillRect(event->rect(), background_);
    }
    // In device pixels, one to one: the screen's scale smooths nothing.
    syncDeviceCopy(area, toDevice);
    painter.setWorldTransform(toDevice.inverted());
    painter.drawImage(area.topLeft(), deviceCopy_);
}

void MapPanel::touched(const QRect& pixels)
{
    stale_ |= pixels;
}

// The map at the screen's density. Every device pixel takes the colour of
// the map pixel its centre lies in, as far as the boxes and the background
// go; at a fractional scale that makes map pixels one or two device pixels
// wide, at random. The pen's lines are laid over that as blocks of one size,
// the scale rounded once, centred where their map pixels are, so that every
// wall and every dot of the track comes out as wide as every other. Only what
// was drawn since the last paint is copied again.
void MapPanel::syncDeviceCopy(const QRect& area, const QTransform& toDevice) const
{
    const bool sameGrid =
        deviceCopy_.size() == area.size() && deviceArea_ == area && deviceTransform_ == toDevice;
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
        placeBlocks(area, toDevice);
        stale_ = image_.rect();
    }
    const QRect part = stale_ & image_.rect();
    stale_ = QRect();
    if (part.isEmpty()) {
        return;
    }
    // A line's block reaches into the device pixels of the map pixels beside
    // it, but no further.
    copyGround(part.adjusted(-1, -1, 1, 1) & image_.rect());
    drawLineBlocks(part.adjusted(-2, -2, 2, 2) & image_.rect());
}

void MapPanel::placeBlocks(const QRect& area, const QTransform& toDevice) const
{
    blockSize_ = QSize(std::max(1, static_cast<int>(std::lround(toDevice.m11()))),
                       std::max(1, static_cast<int>(std::lround(toDevice.m22()))));
    blockColumn_.resize(static_cast<std::size_t>(image_.width()));
    for (int x = 0; x < image_.width(); ++x) {
        blockColumn_[static_cast<std::size_t>(x)] =
            blockStart(x, toDevice.dx(), toDevice.m11(), blockSize_.width(), area.left(), area.width());
    }
    blockRow_.resize(static_cast<std::size_t>(image_.height()));
    for (int y = 0; y < image_.height(); ++y) {
        blockRow_[static_cast<std::size_t>(y)] =
            blockStart(y, toDevice.dy(), toDevice.m22(), blockSize_.height(), area.top(), area.height());
    }
}

// The ground of the map pixels in part, on the device pixels whose centres
// lie in them.
void MapPanel::copyGround(const QRect& part) const
{
    for (int r = 0; r < deviceCopy_.height(); ++r) {
        const int y = rowOf_[static_cast<std::size_t>(r)];
        if (y < part.top() || y > part.bottom()) {
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(ground_.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(deviceCopy_.scanLine(r));
        for (int c = 0; c < deviceCopy_.width(); ++c) {
            const int x = columnOf_[static_cast<std::size_t>(c)];
            if (x >= part.left() && x <= part.right()) {
                to[c] = from[x];
            }
        }
    }
}

// The blocks of the pen's lines whose map pixels lie in part. A block
// stretches to the next one where the line goes on to the right or
// downwards, so that a line runs unbroken at its full length and is as wide
// as one block across.
void MapPanel::drawLineBlocks(const QRect& part) const
{
    const auto line = [this](int x, int y) {
        return x < image_.width() && y < image_.height() && onLine_[indexOf(image_, x, y)];
    };
    const QRgb pen = pen_.rgb();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (!line(x, y)) {
                continue;
            }
            const QPoint corner(blockColumn_[static_cast<std::size_t>(x)],
                                blockRow_[static_cast<std::size_t>(y)]);
            QRect block(corner, blockSize_);
            if (line(x + 1, y)) {
                block.setRight(std::max(block.right(), blockColumn_[static_cast<std::size_t>(x) + 1] - 1));
            }
            if (line(x, y + 1)) {
                block.setBottom(std::max(block.bottom(), blockRow_[static_cast<std::size_t>(y) + 1] - 1));
            }
            block &= deviceCopy_.rect();
            for (int r = block.top(); r <= block.bottom(); ++r) {
                auto* to = reinterpret_cast<QRgb*>(deviceCopy_.scanLine(r));
                std::fill(to + block.left(), to + block.right() + 1, pen);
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
    const auto resized = [&](const QImage& from) {
        QImage to(wanted, QImage::Format_RGB32);
        to.fill(background_);
        QPainter painter(&to);
        painter.drawImage(0, 0, from);
        return to;
    };
    std::vector<bool> onLine(static_cast<std::size_t>(wanted.width())
                             * static_cast<std::size_t>(wanted.height()));
    const QSize kept = image_.size().boundedTo(wanted);
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            onLine[static_cast<std::size_t>(y) * static_cast<std::size_t>(wanted.width())
                   + static_cast<std::size_t>(x)] = onLine_[indexOf(image_, x, y)];
        }
    }
    image_ = resized(image_);
    ground_ = resized(ground_);
    onLine_ = std::move(onLine);
    stale_ = image_.rect();
}

const QImage& MapPanel::image() const
{
    syncImage();
    return image_;
}

}  // namespace ui
