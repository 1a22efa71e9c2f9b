// The program's icon. The 32-pixel icon has five nodes a side, six pixels apart, joined by
// corridors five pixels wide with a one-pixel rim; the larger sizes widen every measure and add a
// raised edge. Below 32 pixels five nodes would blur into a grid, so the small sizes show a maze
// of three nodes a side, whose corridors keep at least two pixels of colour.
#include <algorithm>
#include <array>

#include <QPainter>

#include "Drawings.h"

namespace {

// The sixteen colours of the classic screen, in its order; its magenta is given over to the
// transparent ground.
constexpr QRgb kBlack = 0xff000000, kMaroon = 0xff800000, kDarkGreen = 0xff008000, kOlive = 0xff808000,
               kNavy = 0xff000080, kPurple = 0xff800080, kTeal = 0xff008080, kSilver = 0xffc0c0c0,
               kGrey = 0xff808080, kRed = 0xffff0000, kGreen = 0xff00ff00, kYellow = 0xffffff00,
               kBlue = 0xff0000ff, kTransparent = 0x00000000, kCyan = 0xff00ffff, kWhite = 0xffffffff;
constexpr std::array<QRgb, 16> kClassicPalette{
    kBlack, kMaroon, kDarkGreen, kOlive,  kNavy, kPurple,      kTeal, kSilver,
    kGrey,  kRed,    kGreen,     kYellow, kBlue, kTransparent, kCyan, kWhite,
};

// One corridor piece, between two nodes of the maze.
struct Piece {
    int x0, y0, x1, y1;
    QColor colour;
    QColor shadow;  // the darker twin in the same palette, for the raised edge
};

// Stores the icon as a true sixteen-colour picture in the classic palette. Every pixel drawn is
// one of its colours exactly.
QImage withClassicPalette(const QImage& drawn)
{
    const QList<QRgb> palette(kClassicPalette.begin(), kClassicPalette.end());
    const QImage argb = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const QRgb wanted = qAlpha(pixel) == 0 ? kTransparent : pixel;
            const auto found = palette.indexOf(wanted);
            Q_ASSERT(found >= 0);
            indexed.setPixel(x, y, static_cast<uint>(std::max<qsizetype>(found, 0)));
        }
    }
    return indexed;
}

// The five-node maze: short corridors in flat colours, entrance top left and exit bottom right.
const std::array<Piece, 14> kMaze{{
    {0, 0, 2, 0, kYellow, kOlive},
    {2, 0, 2, 1, kGrey, kBlack},
    {3, 0, 4, 0, kCyan, kTeal},
    {4, 0, 4, 2, kRed, kMaroon},
    {0, 1, 0, 3, kGreen, kDarkGreen},
    {1, 1, 3, 1, kBlue, kNavy},
    {1, 2, 3, 2, kCyan, kTeal},
    {1, 2, 1, 4, kRed, kMaroon},
    {3, 2, 3, 3, kYellow, kOlive},
    {0, 4, 1, 4, kGrey, kBlack},
    {2, 3, 4, 3, kGreen, kDarkGreen},
    {2, 3, 2, 4, kSilver, kGrey},
    {4, 3, 4, 4, kBlue, kNavy},
    {2, 4, 3, 4, kYellow, kOlive},
}};

// The three-node maze of the small sizes: four pieces that share no node, so that each keeps
// its whole outline; the entrance and the exit sit on the ends of the first and the last.
const std::array<Piece, 4> kSmallMaze{{
    {0, 0, 2, 0, kYellow, kOlive},
    {0, 1, 0, 2, kGreen, kDarkGreen},
    {1, 1, 2, 1, kBlue, kNavy},
    {1, 2, 2, 2, kRed, kMaroon},
}};

void addPiece(QList<IconRect>& out, const IconGeometry& g, const Piece& piece)
{
    const int x0 = std::min(piece.x0, piece.x1), x1 = std::max(piece.x0, piece.x1);
    const int y0 = std::min(piece.y0, piece.y1), y1 = std::max(piece.y0, piece.y1);
    const QRect outer(g.margin + x0 * g.pitch, g.margin + y0 * g.pitch, (x1 - x0) * g.pitch + g.outer,
                      (y1 - y0) * g.pitch + g.outer);
    out.append({outer, kBlack});
    const QRect inner = outer.adjusted(g.rim, g.rim, -g.rim, -g.rim);
    out.append({inner, piece.colour});
    if (g.bevel == 0) {
        return;  // at the small sizes a raised edge would eat the colour
    }
    // Shade along the bottom and right, light along the top and left.
    const int b = g.bevel;
    out.append({QRect(inner.left(), inner.bottom() - b + 1, inner.width(), b), piece.shadow});
    out.append({QRect(inner.right() - b + 1, inner.top(), b, inner.height()), piece.shadow});
    out.append({QRect(inner.left(), inner.top(), inner.width() - b, b), kWhite});
    out.append({QRect(inner.left(), inner.top(), b, inner.height() - b), kWhite});
}

}  // namespace

QList<IconGeometry> iconGeometries()
{
    // size, nodes, pitch, outer, rim, bevel, margin
    return {
        {16, 3, 5, 4, 1, 0, 1},    {22, 3, 7, 6, 1, 0, 1},     {24, 3, 8, 6, 1, 0, 1},
        {32, 5, 6, 5, 1, 0, 1},    {48, 5, 9, 8, 1, 1, 2},     {64, 5, 12, 10, 2, 1, 2},
        {128, 5, 24, 20, 4, 2, 6}, {256, 5, 48, 40, 8, 4, 12},
    };
}

QList<IconRect> iconRects(const IconGeometry& g)
{
    QList<IconRect> out;
    if (g.nodes == 5) {
        for (const Piece& piece : kMaze) {
            addPiece(out, g, piece);
        }
    } else {
        for (const Piece& piece : kSmallMaze) {
            addPiece(out, g, piece);
        }
    }
    // White squares mark the entrance and the exit.
    for (int node : {0, g.nodes - 1}) {
        addPiece(out, g, {node, node, node, node, kWhite, kSilver});
    }
    return out;
}

QImage drawIconAt(const IconGeometry& g)
{
    QImage image = transparentCanvas(g.size);
    QPainter p(&image);
    for (const IconRect& r : iconRects(g)) {
        p.fillRect(r.rect, r.colour);
    }
    p.end();
    return withClassicPalette(image);
}

QImage drawIcon(int scale)
{
    for (const IconGeometry& g : iconGeometries()) {
        if (g.size == 32 * scale) {
            return drawIconAt(g);
        }
    }
    return {};
}

QString iconSvg()
{
    const IconGeometry g = iconGeometries().constLast();
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\" shape-rendering=\"crispEdges\">\n")
                      .arg(g.size);
    for (const IconRect& r : iconRects(g)) {
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(r.rect.x())
                   .arg(r.rect.y())
                   .arg(r.rect.width())
                   .arg(r.rect.height())
                   .arg(r.colour.name(QColor::HexRgb));
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}
