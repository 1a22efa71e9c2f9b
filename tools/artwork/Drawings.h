// The drawing entry points of draw-artwork: the views, the splash, the seal markers and the
// program's icon, each drawn at a scale (1, or 2 for the @2x pictures).
#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// A square picture of this many pixels, transparent all over, to draw on.
inline QImage transparentCanvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The first-person view Image1(index), 0 to 7, 200 pixels square at scale 1.
QImage drawView(int index, int scale);

// The open corridor that the views and the splash picture share, `size` pixels square.
QImage drawCorridor(int size);

// The splash picture: the corridor with the title over it.
QImage drawSplash(int scale);
// The same with the title in English.
QImage drawEnglishSplash(int scale);

// The seal marker Image2(index), 0 to 3, 32 pixels square at scale 1; 2 and 3 are the mirror
// pictures of 0 and 1.
QImage drawSeal(int index, int scale);

// The program's icon: a small maze of coloured corridor pieces, laid out afresh for each size of
// the icon theme and written both as pictures and as a scalable drawing.

// One size of the icon, in whole pixels.
struct IconGeometry {
    int size;    // the picture's width and height
    int nodes;   // nodes of the maze along each side: 5, or 3 for the small sizes
    int pitch;   // from node to node
    int outer;   // a corridor's width with its rim
    int rim;     // the dark rim on each side of a corridor
    int bevel;   // the light and the shade along a corridor's edges; 0 for none
    int margin;  // from the left and top edge to the first corridor's rim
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
