// The program's icon: a small maze of coloured corridor pieces, laid out afresh for each size of
// the icon theme and written both as pictures and as a scalable drawing.
#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// One size of the icon, in whole pixels.
struct IconGeometry {
    int size;   // the picture's width and height
    int nodes;  // nodes of the maze along each side: 5, or 3 for the small sizes
    int pitch;  // from node to node
    int outer;  // a corridor's width with its rim
    int rim;    // the dark rim on each side of a corridor
    int bevel;  // the light and the shade along a corridor's edges; 0 for none
    int margin; // from the left and top edge to the first corridor's rim
};

struct IconRect {
    QRect rect;
    QColor colour;
};

// The sizes of the icon theme, smallest first.
QList<IconGeometry> iconGeometries();

// The flat rectangles of one size, back to front.
QList<IconRect> iconRects(const IconGeometry& geometry);

// One size as a sixteen-colour picture on a transparent ground.
QImage drawIconAt(const IconGeometry& geometry);

// The window icon: 32 pixels, or 64 at twice the scale.
QImage drawIcon(int scale);

// The largest size as a scalable drawing (SVG text).
QString iconSvg();
