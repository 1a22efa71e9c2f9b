// The outline shapes of the windows: plain rectangles around groups of
// controls and the rounded frame of the clock.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QPainter;

namespace ui {

class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle };

    // The border is drawn inside the shape's bounds, in the window-text colour.
    Shape(Kind kind, int borderWidth, QWidget* parent);

    Kind kind() const { return kind_; }
    int borderWidth() const { return borderWidth_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    int borderWidth_;
};

// Draws a rectangle outline of the given width (in the painter's pixels)
// inside bounds, on whole device pixels and without smoothing, so that all
// four edges show at any scale: each edge is the designed width times the
// scale, rounded, and at least one device pixel.
void drawSharpOutline(QPainter& painter, const QRect& bounds, int width, const QColor& colour);

// The same for a rectangle with rounded corners (radius a sixth of its
// shorter side): the straight runs of the border lie on whole device pixels,
// only the corners are smoothed.
void drawSharpRoundedOutline(QPainter& painter, const QRect& bounds, int width, const QColor& colour);

}  // namespace ui
