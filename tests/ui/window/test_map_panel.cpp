// The overhead map panel: the pixels of its lines, the eraser and filled boxes.
#include <algorithm>

#include <QTest>

#include "model/Canvas.h"
#include "tests/fakes/MapInks.h"
#include "ui/window/MapPanel.h"

using maze::testing::mapGround;
using maze::testing::mapPen;

// Each test draws on a panel of its own, 10 by 10 pixels and without a parent, and reads the
// result back from image(). No window is shown. clear() comes first, so that every pixel starts in
// the ground colour.
class MapPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Lines cover their first pixel and not their last; half pixels fall in
    // the pixel whose centre they are.
    void drawLinePixels_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<bool>("dotted");
        QTest::addColumn<QList<QPoint>>("pixels");
        QTest::newRow("east") << QLineF(2, 5, 6, 5) << false << QList<QPoint>{{2, 5}, {3, 5}, {4, 5}, {5, 5}};
        // The line runs from y = 6 up to y = 2, so 6 is drawn and 2 is not. The pixels are listed
        // from the top, whatever the direction of the line.
        QTest::newRow("north") << QLineF(3, 6, 3, 2) << false
                               << QList<QPoint>{{3, 3}, {3, 4}, {3, 5}, {3, 6}};
        QTest::newRow("west") << QLineF(4, 1, 1, 1) << false << QList<QPoint>{{2, 1}, {3, 1}, {4, 1}};
        // 1.5 is the centre of pixel 1 and 4.5 that of pixel 4, so the line covers 1, 2 and 3 and
        // leaves out its end.
        QTest::newRow("half pixels") << QLineF(1.5, 2.5, 4.5, 2.5) << false
                                     << QList<QPoint>{{1, 2}, {2, 2}, {3, 2}};
        QTest::newRow("no length") << QLineF(4, 4, 4, 4) << false << QList<QPoint>{};
        QTest::newRow("diagonal") << QLineF(0, 0, 3, 3) << false << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
        // A dotted line sets one pixel in three, counted from its start.
        QTest::newRow("dotted") << QLineF(0, 7, 9, 7) << true << QList<QPoint>{{0, 7}, {3, 7}, {6, 7}};
        // The part beyond the last column, 9, is cut off without disturbing the rest.
        QTest::newRow("off the panel")
            << QLineF(7, 8, 12, 8) << false << QList<QPoint>{{7, 8}, {8, 8}, {9, 8}};
    }

    void drawLinePixels()
    {
        QFETCH(QLineF, line);
        QFETCH(bool, dotted);
        QFETCH(QList<QPoint>, pixels);
        ui::MapPanel map(nullptr);
        map.resize(10, 10);
        map.clear();
        map.setLineStyle(dotted ? maze::LineStyle::Dotted : maze::LineStyle::Solid);
        map.setLineWidth(1);
        map.drawLine(line.x1(), line.y1(), line.x2(), line.y2(), maze::Ink::Pen);
        QList<QPoint> drawn;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (map.image().pixelColor(x, y) != mapGround(map)) {
                    drawn.append(QPoint(x, y));
                }
            }
        }
        // The scan above collects pixels row by row, and QCOMPARE on lists depends on the order,
        // so the expected ones are sorted by y and then x.
        std::sort(pixels.begin(), pixels.end(),
                  [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        QCOMPARE(drawn, pixels);
    }

    void eraserRemovesAWall()
    {
        ui::MapPanel map(nullptr);
        map.resize(10, 10);
        map.clear();
        map.drawLine(0, 4, 10, 4, maze::Ink::Pen);
        // The eraser follows the same end rule as the pen: from 3 to 6 it clears 3, 4 and 5, and
        // the wall goes on at 6.
        map.drawLine(3, 4, 6, 4, maze::Ink::Eraser);
        QCOMPARE(map.image().pixelColor(2, 4), mapPen(map));
        for (int x = 3; x < 6; ++x) {
            QCOMPARE(map.image().pixelColor(x, 4), mapGround(map));
        }
        QCOMPARE(map.image().pixelColor(6, 4), mapPen(map));
    }

    void fillBoxIncludesBothCorners_data()
    {
        QTest::addColumn<QRect>("corners");  // left, top and right, bottom as given
        QTest::newRow("in order") << QRect(QPoint(2, 3), QPoint(5, 7));
        // QRect keeps these corners as given, with left 5 and right 2, so fillBox() really
        // receives them reversed and has to put them in order itself.
        QTest::newRow("the other way round") << QRect(QPoint(5, 7), QPoint(2, 3));
    }

    void fillBoxIncludesBothCorners()
    {
        QFETCH(QRect, corners);
        ui::MapPanel map(nullptr);
        map.resize(10, 10);
        map.clear();
        // The lowest byte of the colour is red: 0x0080FF means red 255, green 128 and blue 0.
        map.fillBox(corners.left(), corners.top(), corners.right(), corners.bottom(), 0x0080FF);
        const QColor orange(255, 128, 0);
        int filled = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                // Both corners belong to the box, so x from 2 to 5 gives 4 columns and y from 3 to
                // 7 gives 5 rows.
                const bool inside = x >= 2 && x <= 5 && y >= 3 && y <= 7;
                QCOMPARE(map.image().pixelColor(x, y) == orange, inside);
                filled += inside ? 1 : 0;
            }
        }
        QCOMPARE(filled, 4 * 5);
    }
};

QTEST_MAIN(MapPanelTest)
#include "test_map_panel.moc"
