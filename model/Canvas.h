// The few drawing calls the overhead map needs, so that the model draws without
// knowing the window and a test can record every segment.
#pragma once

#include "model/GameState.h"

namespace maze {

enum class Ink { Pen, Eraser };  // the wall pen (window text) or the eraser (window background)
enum class LineStyle { Solid, Dotted };

class Canvas {
public:
    virtual ~Canvas() = default;
    // Erases the whole map to its background.
    virtual void clear() = 0;
    virtual void setLineStyle(LineStyle style) = 0;
    virtual void setLineWidth(int width) = 0;
    // A straight line from (x1, y1) towards (x2, y2) in map pixels; like the
    // classic line call it covers the first point but not the last one.
    virtual void drawLine(double x1, double y1, double x2, double y2, Ink ink) = 0;
    // A box filled in a colour, both corners and the border included.
    virtual void fillBox(int x1, int y1, int x2, int y2, Rgb colour) = 0;
};

}  // namespace maze
