// Outlines and the overhead map at the scales of high-density screens: every
// outline keeps its four edges and the map stays sharp, drawn on whole device
// pixels without smoothing.
#include <cmath>
#include <memory>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QtTest>

#include "tests/fakes/DevicePixels.h"
#include "tests/fakes/MapInks.h"
#include "tests/fakes/Services.h"
#include "ui/controls/Shapes.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/SplashWindow.h"
#include "ui/services/QtServices.h"
#include "ui/window/MapPanel.h"

namespace {

using maze::testing::mapGround;
using maze::testing::mapPen;
using ui::testing::deviceInside;

// Pure white and pure black, so that a smoothed pixel, which would be some grey, equals neither. A
// QColor needs no application object, so both can be made before main runs.
const QColor kGround(Qt::white);
const QColor kInk(Qt::black);

// Renders the widget as a screen of that scale shows it.
QImage renderAt(QWidget& widget, qreal scale)
{
    // Rounded up so that a device pixel covered only in part still has a place: 47 by 33 at 1.25
    // is 58.75 by 41.25, which gives a picture of 59 by 42.
    const QSize device(static_cast<int>(std::ceil(widget.width() * scale)),
                       static_cast<int>(std::ceil(widget.height() * scale)));
    QImage image(device, QImage::Format_RGB32);
    // With the ratio set before rendering, the widget paints in its own logical coordinates and
    // the painter scales them to the device. Set back to 1 afterwards, the picture is a plain one,
    // measured in device pixels.
    image.setDevicePixelRatio(scale);
    image.fill(kGround);
    widget.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// Splits the greys at the middle. It tolerates smoothing, so tests that forbid smoothing compare
// exact colours instead.
bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// Gives a test one row for each scale. The column's name and type have to match the QFETCH(qreal,
// scale) of the tests that use it. All five scales are exact in binary, so products such as 7.5 *
// 1.25 carry no rounding error.
void addScales()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        QTest::newRow(qPrintable(QStringLiteral("%1").arg(scale))) << scale;
    }
}

}  // namespace

// Each test builds its widgets without showing them, renders them through renderAt at the scale of
// the row, and turns logical rectangles into device pixels with deviceInside before it reads
// single pixels. No screen of that scale is needed, and the tests share no state.
class ScaledDrawingTest : public QObject {
    Q_OBJECT

private:
    // A window-like ground holding outlines at every offset a fractional
    // scale can give a pixel: quarter, half and three-quarter device pixels.
    struct Ground {
        QWidget widget;
        // Plain pointers: the shapes are children of the widget, which deletes them.
        std::vector<ui::Shape*> shapes;
        Ground()
        {
            // The shapes inherit this palette from their parent, so ink and ground are the two
            // colours the tests compare with, whatever the palette of the system is.
            QPalette colours = widget.palette();
            colours.setColor(QPalette::Window, kGround);
            colours.setColor(QPalette::WindowText, kInk);
            widget.setPalette(colours);
            widget.setAutoFillBackground(true);
            widget.resize(260, 200);
            // At 1.25 the left edges 5 and 47 fall on 6.25 and 58.75, and the top edge 6 on 7.5.
            // The places don't overlap, so the middle of one outline never holds the ink of
            // another.
            const QRect places[] = {{5, 6, 40, 30},   {47, 31, 101, 51}, {150, 9, 33, 70},
                                    {13, 90, 57, 57}, {75, 95, 8, 9},    {90, 101, 161, 90}};
            for (const QRect& place : places) {
                auto* shape = new ui::Shape(ui::Shape::Kind::Rectangle, 1, &widget);
                shape->setGeometry(place);
                shapes.push_back(shape);
            }
        }
    };

private slots:
    void rectangleOutlinesKeepFourSharpEdges_data() { addScales(); }

    void rectangleOutlinesKeepFourSharpEdges()
    {
        QFETCH(qreal, scale);
        Ground ground;
        const QImage image = renderAt(ground.widget, scale);
        // Scales 1 and 1.25 give one device pixel, 1.5 to 2 give two. The lower limit of 1 would
        // matter only for a scale below a half.
        const int edge = std::max(1, static_cast<int>(std::lround(scale)));
        for (ui::Shape* shape : ground.shapes) {
            const QRect area = deviceInside(shape->geometry(), scale);
            const QPoint middle = area.center();
            const QString where = QStringLiteral("outline at %1,%2 %3x%4")
                                      .arg(shape->x())
                                      .arg(shape->y())
                                      .arg(shape->width())
                                      .arg(shape->height());
            // Each edge is there, the designed pixel times the scale thick.
            for (int i = 0; i < edge; ++i) {
                // Each edge is probed at its middle and from the outermost pixel inwards, so an
                // edge that is cut off, shifted or too thin fails at one of the steps.
                QVERIFY2(dark(image.pixel(middle.x(), area.top() + i)), qPrintable(where + " top"));
                QVERIFY2(dark(image.pixel(middle.x(), area.bottom() - i)), qPrintable(where + " bottom"));
                QVERIFY2(dark(image.pixel(area.left() + i, middle.y())), qPrintable(where + " left"));
                QVERIFY2(dark(image.pixel(area.right() - i, middle.y())), qPrintable(where + " right"));
            }
            // Only an outline with room between its edges has an inside to look at; otherwise
            // these probes would land on the opposite edge.
            if (area.width() > 2 * edge && area.height() > 2 * edge) {
                QVERIFY2(!dark(image.pixel(middle)), qPrintable(where + " inside"));
                // The first pixel past the edge has to be ground, which limits the thickness from
                // above as the loop did from below.
                QVERIFY2(!dark(image.pixel(middle.x(), area.top() + edge)), qPrintable(where + " top"));
                QVERIFY2(!dark(image.pixel(area.left() + edge, middle.y())), qPrintable(where + " left"));
            }
        }
        // Nothing smoothed: ink or ground, nothing between.
        for (int y = 0; y < image.height(); ++y) {
            // Goes over the whole picture and not just the outlines, so a grey fringe outside an
            // edge is found as well.
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(c == kInk || c == kGround, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    void theClockFrameKeepsFourEdges_data() { addScales(); }

    void theClockFrameKeepsFourEdges()
    {
        QFETCH(qreal, scale);
        Ground ground;
        auto* frame = new ui::Shape(ui::Shape::Kind::RoundedRectangle, 3, &ground.widget);
        frame->setGeometry(21, 23, 155, 121);
        // Only the frame may be left in the picture, since the outline at 47,31 lies wholly inside
        // it and others cross its area. The vector keeps the deleted pointers, so it must not be
        // read after this.
        qDeleteAll(ground.shapes);
        const QImage image = renderAt(ground.widget, scale);
        const QRect area = deviceInside(frame->geometry(), scale);
        const QPoint middle = area.center();
        // How deep to look for ink from each side: 3 device pixels at 1.25 (3.75 rounded down), 4
        // at 1.5, 6 at 2.
        const int border = static_cast<int>(std::floor(3 * scale));
        // One dark pixel within that depth is enough. This proves that the edge is there, not that
        // it is solid or how thick it is, so a smoothed rim on the rounded frame does no harm.
        auto inkWithin = [&](QPoint from, QPoint step) {
            for (int i = 0; i < border; ++i) {
                if (dark(image.pixel(from + i * step))) {
                    return true;
                }
            }
            return false;
        };
        QVERIFY(inkWithin({middle.x(), area.top()}, {0, 1}));
        QVERIFY(inkWithin({middle.x(), area.bottom()}, {0, -1}));
        QVERIFY(inkWithin({area.left(), middle.y()}, {1, 0}));
        QVERIFY(inkWithin({area.right(), middle.y()}, {-1, 0}));
        // The frame is an outline, so its middle must still show the ground.
        QVERIFY(!dark(image.pixel(middle)));
    }

    // The About box's two outlines and the splash window's border: ink in
    // the middle of every edge, as many device pixels thick as the scale.
    void dialogOutlinesKeepFourEdges_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QString>("window");
        for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            for (const char* window : {"about", "splash"}) {
                QTest::addRow("%s at %g", window, scale) << scale << QString::fromLatin1(window);
            }
        }
    }

    void dialogOutlinesKeepFourEdges()
    {
        QFETCH(qreal, scale);
        QFETCH(QString, window);
        // Declared before the window that is given them, so they are destroyed after it.
        maze::testing::FakeClock clock;
        ui::QtEventPump pump;
        std::unique_ptr<QWidget> top;
        QList<QWidget*> outlines;
        QColor ink;
        if (window == QStringLiteral("about")) {
            top = std::make_unique<ui::AboutBox>(ui::AboutBox::MapToggle{});
            outlines = {top->findChild<QWidget*>(QStringLiteral("Shape1")),
                        top->findChild<QWidget*>(QStringLiteral("Shape2"))};
            // The About box is expected to draw in black whatever its palette, while the splash
            // border takes the text colour of the palette.
            ink = Qt::black;
        } else {
            top = std::make_unique<ui::SplashWindow>(clock, pump, [] {});
            outlines = {top.get()};
            ink = top->palette().color(QPalette::WindowText);
        }
        const QImage image = renderAt(*top, scale);
        const int edge = std::max(1, static_cast<int>(std::lround(scale)));
        for (QWidget* outline : outlines) {
            // findChild gives null for a name it doesn't find, so this has to come before the
            // outline is used.
            QVERIFY(outline != nullptr);
            // The position within the rendered window. The splash window is its own outline, and
            // its corner maps to 0,0.
            const QRect logical(outline->mapTo(top.get(), QPoint()), outline->size());
            const QRect area = deviceInside(logical, scale);
            const QPoint middle = area.center();
            for (int i = 0; i < edge; ++i) {
                // The exact ink is asked for here, so a blended edge fails even if it is dark. The
                // middle of an edge also keeps clear of rounded corners.
                QCOMPARE(image.pixelColor(middle.x(), area.top() + i), ink);
                QCOMPARE(image.pixelColor(middle.x(), area.bottom() - i), ink);
                QCOMPARE(image.pixelColor(area.left() + i, middle.y()), ink);
                QCOMPARE(image.pixelColor(area.right() - i, middle.y()), ink);
            }
        }
    }

    void theMapStaysSharp_data() { addScales(); }

    void theMapStaysSharp()
    {
        QFETCH(qreal, scale);
        ui::MapPanel map(nullptr);
        // Odd sizes, so that at 1.25, 1.5 and 1.75 the right and bottom borders of the map fall
        // within a device pixel.
        map.resize(47, 33);
        map.clear();
        // A wall along a column, one along a row, and a checkpoint box.
        map.drawLine(13, 0, 13, 33, maze::Ink::Pen);
        map.drawLine(0, 7, 47, 7, maze::Ink::Pen);
        map.drawLine(0, 32, 47, 32, maze::Ink::Pen);
        // The lowest byte of the colour is red: 0x0080FF has to come out as red FF, green 80, blue
        // 00, the colour the loop below accepts.
        map.fillBox(20, 12, 30, 22, 0x0080FF);
        const QImage logical = map.image();
        const QImage image = renderAt(map, scale);
        const QRect area = deviceInside(map.rect(), scale);

        // Every device pixel has the colour of one map pixel: no smoothing.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(pixel == mapPen(map).rgb() || pixel == mapGround(map).rgb()
                             || pixel == QColor(0xFF, 0x80, 0x00).rgb(),
                         qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
            }
        }
        // Each map pixel shows where it lies: its centre has its colour.
        for (int y = 0; y < logical.height(); ++y) {
            for (int x = 0; x < logical.width(); ++x) {
                // The half puts the probe in the middle of the map pixel: column 13 at 1.25 gives
                // 13.5 * 1.25 = 16.875, device column 16. As no scale is below 1, two map pixels
                // never share a probe.
                const int dx = static_cast<int>(std::floor((x + 0.5) * scale));
                const int dy = static_cast<int>(std::floor((y + 0.5) * scale));
                QCOMPARE(image.pixel(dx, dy), logical.pixel(x, y));
            }
        }
        // The walls are straight and evenly thick: the same device columns
        // in every row, the same rows in every column.
        auto inkColumns = [&](int y) {
            QList<int> xs;
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) == mapPen(map).rgb()) {
                    xs.append(x);
                }
            }
            return xs;
        };
        // The device row through the centre of the wall on map row 7: 9 at 1.25, from 9.375.
        const int rowOfWall = static_cast<int>(std::floor(7.5 * scale));
        // The top row is the pattern for the others. Only the wall on column 13 crosses it, as the
        // walls along rows and the box lie further down.
        const QList<int> first = inkColumns(area.top());
        QVERIFY(!first.isEmpty());
        QVERIFY(first.size() <= static_cast<int>(std::ceil(scale)));
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QList<int> xs = inkColumns(y);
            // Rows on or beside a wall along a row are left out, since ink fills them from side to
            // side. At 1.25 that skips device rows 7 to 11 around the first wall and all from row
            // 37 on, before the last one.
            if (std::abs(y - rowOfWall) > static_cast<int>(std::ceil(scale))
                && y < static_cast<int>(std::floor(31.5 * scale)) - 2) {
                QCOMPARE(xs, first);
            }
        }
    }

    // A maze's walls, some of them erased again, a checkpoint box and the
    // replay's dotted track, drawn as the game draws them, on cells of an odd
    // size at an odd place in the window: every line and every dot is the
    // scale rounded once wide, across rows and columns alike.
    void theMapsLinesAreAllOneWidth_data() { addScales(); }

    void theMapsLinesAreAllOneWidth()
    {
        QFETCH(qreal, scale);
        QWidget window;
        window.resize(400, 100);
        auto* map = new ui::MapPanel(&window);
        // With cells of 11 in a map placed at 279, the walls meet different fractions of a device
        // pixel: at 1.25 they start at 348.75, 362.5, 376.25 and 390.
        constexpr int cell = 11;
        constexpr int columns = 9;
        constexpr int rows = 6;
        map->setGeometry(279, 21, columns * cell, rows * cell);
        map->clear();
        // Fills pixels 35 to 42 across and 24 to 31 down, which leaves a margin to the walls at 33
        // and 44, and at 22 and 33.
        map->fillBox(3 * cell + 2, 2 * cell + 2, 4 * cell - 2, 3 * cell - 2, 0x0080FF);
        for (int x = 0; x <= columns; ++x) {
            // The last wall would fall on 99, just outside a map 99 wide, so it is drawn on 98,
            // the last column.
            map->drawLine(std::min(x * cell, columns * cell - 1), 0, std::min(x * cell, columns * cell - 1),
                          rows * cell, maze::Ink::Pen);
        }
        for (int y = 0; y <= rows; ++y) {
            map->drawLine(0, std::min(y * cell, rows * cell - 1), columns * cell,
                          std::min(y * cell, rows * cell - 1), maze::Ink::Pen);
        }
        // Walls opened, each from one pixel past its end.
        for (int x = 1; x < columns; x += 2) {
            map->drawLine((x - 1) * cell + 1, 3 * cell, x * cell, 3 * cell, maze::Ink::Eraser);
        }
        for (int y = 1; y < rows; y += 2) {
            map->drawLine(4 * cell, (y - 1) * cell + 1, 4 * cell, y * cell, maze::Ink::Eraser);
        }
        // Set only after the walls are drawn, so that they stay solid.
        map->setLineStyle(maze::LineStyle::Dotted);
        const double middle = cell / 2.0;
        map->drawLine(middle, middle, 6 * cell + middle, middle, maze::Ink::Pen);
        map->drawLine(6 * cell + middle, middle, 6 * cell + middle, 5 * cell + middle, maze::Ink::Pen);
        const QImage image = renderAt(window, scale);
        const QRgb pen = mapPen(*map).rgb();
        const int width = std::max(1, static_cast<int>(std::lround(scale)));

        const QImage logical = map->image();
        // Pixels outside the map count as empty, so a wall on the map's border can still pass as a
        // line with nothing beside it. The range is tested first, which keeps pixel() within the
        // picture.
        const auto inked = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < logical.width() && y < logical.height()
                   && logical.pixel(x, y) == pen;
        };
        // The run of ink on the device through the centre of a map pixel.
        const auto run = [&](int x, int y, QPoint step) {
            const QPoint centre(static_cast<int>(std::floor((map->x() + x + 0.5) * scale)),
                                static_cast<int>(std::floor((map->y() + y + 0.5) * scale)));
            int length = image.pixel(centre) == pen ? 1 : 0;
            // Follows the ink both ways from the centre until the first other colour or the edge
            // of the picture.
            for (QPoint p = centre + step; image.rect().contains(p) && image.pixel(p) == pen; p += step) {
                ++length;
            }
            for (QPoint p = centre - step; image.rect().contains(p) && image.pixel(p) == pen; p -= step) {
                ++length;
            }
            return length;
        };
        // Across every wall where no other line runs beside it or crosses it
        // a pixel away, and both ways through every dot that stands alone.
        const auto column = [&](int x, int y) { return inked(x, y) && !inked(x - 1, y) && !inked(x + 1, y); };
        const auto row = [&](int x, int y) { return inked(x, y) && !inked(x, y - 1) && !inked(x, y + 1); };
        // Maps each width found to the number of times it was found; a new width starts from 0.
        QMap<int, int> widths;
        int walls = 0;
        int dots = 0;
        for (int y = 0; y < logical.height(); ++y) {
            for (int x = 0; x < logical.width(); ++x) {
                if (!inked(x, y)) {
                    continue;
                }
                const bool sides = inked(x - 1, y) || inked(x + 1, y);
                const bool ends = inked(x, y - 1) || inked(x, y + 1);
                const bool corners =
                    inked(x - 1, y - 1) || inked(x + 1, y - 1) || inked(x - 1, y + 1) || inked(x + 1, y + 1);
                // A dot with none of its eight neighbours inked is measured across and down, since
                // it has to be square.
                if (!sides && !ends && !corners) {
                    ++widths[run(x, y, {1, 0})];
                    ++widths[run(x, y, {0, 1})];
                    ++dots;
                } else if (column(x, y - 1) && column(x, y) && column(x, y + 1)) {
                    ++widths[run(x, y, {1, 0})];
                    ++walls;
                } else if (row(x - 1, y) && row(x, y) && row(x + 1, y)) {
                    ++widths[run(x, y, {0, 1})];
                    ++walls;
                }
            }
        }
        // Makes sure the measurement rests on many samples, not on a few pixels that happened to
        // qualify.
        QVERIFY(walls > 100);
        QVERIFY(dots > 10);
        // One single width for everything, and the right one. The size is tested first because
        // firstKey needs a map that isn't empty.
        QVERIFY2(widths.size() == 1 && widths.firstKey() == width,
                 qPrintable(QStringLiteral("device widths of the lines and dots, with their counts: %1")
                                .arg(QDebug::toString(widths))));
        // The box is there, whole, and only the lines cross its border.
        const QRect box =
            deviceInside(QRect(map->x() + 3 * cell + 2, map->y() + 2 * cell + 2, cell - 3, cell - 3), scale);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                QCOMPARE(QColor(image.pixel(x, y)), QColor(0xFF, 0x80, 0x00));
            }
        }
    }

    // A part of the map painted again (as when one line of the replay is
    // added) matches the same part of the whole map, pixel for pixel.
    void aRepaintedPartOfTheMapMatchesTheWhole_data() { addScales(); }

    void aRepaintedPartOfTheMapMatchesTheWhole()
    {
        QFETCH(qreal, scale);
        ui::MapPanel map(nullptr);
        map.resize(47, 33);
        map.clear();
        for (int x = 0; x < 47; x += 5) {
            map.drawLine(x, 0, x, 33, maze::Ink::Pen);
        }
        for (int y = 1; y < 33; y += 4) {
            map.drawLine(0, y, 47, y, maze::Ink::Pen);
        }
        const QImage whole = renderAt(map, scale);
        // The first part starts at fractions of a device pixel at 1.25 (16.25 and 6.25), the
        // second is tiny, and the third reaches the right and bottom borders of the map.
        for (const QRect part : {QRect(13, 5, 9, 11), QRect(1, 1, 3, 3), QRect(30, 17, 17, 16)}) {
            QImage image(whole.size(), QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            // A pixel that the partial painting misses stays magenta and so shows up in the
            // comparison.
            image.fill(Qt::magenta);
            // The offset puts the part at its own place in the picture; without it the part would
            // land at the top left corner and the coordinates would not match those of the whole.
            map.render(&image, part.topLeft(), QRegion(part));
            image.setDevicePixelRatio(1);
            const QRect area = deviceInside(part, scale);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    QVERIFY2(image.pixel(x, y) == whole.pixel(x, y),
                             qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
                }
            }
        }
    }
};

QTEST_MAIN(ScaledDrawingTest)
#include "test_scaled_drawing.moc"
