// The outline shapes of the windows: plain rectangles around groups of
// controls and the rounded frame of the clock.
#pragma once

#include <QWidget>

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

}  // namespace ui
