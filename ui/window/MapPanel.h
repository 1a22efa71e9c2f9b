// Picture1, the overhead map: a panel that keeps what is drawn on it in an
// image and draws it back whenever it is uncovered, on whole device pixels at
// any screen scale, every line as wide as every other.
#pragma once

#include <vector>

#include <QColor>
#include <QImage>
#include <QTransform>
#include <QWidget>

#include "model/Canvas.h"

namespace ui {

class MapPanel : public QWidget, public maze::Canvas {
    Q_OBJECT
public:
    explicit MapPanel(QWidget* parent);

    // Canvas, in map pixels. A line covers its first point, not its last one;
    // ends on half pixels fall in the pixel whose centre they are.
    void clear() override;
    void setLineStyle(maze::LineStyle style) override;
    void setLineWidth(int width) override;
    void drawLine(double x1, double y1, double x2, double y2, maze::Ink ink) override;
    void fillBox(int x1, int y1, int x2, int y2, maze::Rgb colour) override;

    const QImage& image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void syncImage() const;
    void syncDeviceCopy(const QRect& area, const QTransform& toDevice) const;
    void touched(const QRect& pixels);
    void plot(int x, int y, maze::Ink ink);
    void placeBlocks(const QRect& area, const QTransform& toDevice) const;
    void copyGround(const QRect& part) const;
    void drawLineBlocks(const QRect& part) const;

    // What the game drew, in map pixels.
    mutable QImage image_;
    // The same without the pen's lines (the boxes and the background beneath
    // them), and which pixels the pen's lines cover.
    mutable QImage ground_;
    mutable std::vector<bool> onLine_;
    // The same at the screen's density, as last painted, and the map pixels
    // drawn since.
    mutable QImage deviceCopy_;
    mutable QRect deviceArea_;
    mutable QTransform deviceTransform_;
    mutable std::vector<int> columnOf_;
    mutable std::vector<int> rowOf_;
    // Where the block of device pixels that stands for a line's map pixel
    // begins, by map column and row, and its size.
    mutable std::vector<int> blockColumn_;
    mutable std::vector<int> blockRow_;
    mutable QSize blockSize_{1, 1};
    mutable QRect stale_;
    QColor pen_;
    QColor background_;
    maze::LineStyle style_ = maze::LineStyle::Solid;
    int lineWidth_ = 1;
};

}  // namespace ui
