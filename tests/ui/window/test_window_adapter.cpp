// What the game changes on the main window, on the real controls: the map
// keeps its drawing and lies above the clock, and the picture in front
// describes the view.
#include "tests/ui/MainWindowRig.h"
#include "ui/window/MapPanel.h"

using namespace maze::testing;

class WindowAdapterTest : public QObject, public maze::testing::MainWindowRig {
    Q_OBJECT

private slots:
    void initTestCase() { prepareFonts(); }
    void init() { resetRig(); }
    void cleanup() { closeRig(); }

    void mapKeepsItsDrawing()
    {
        openWindow();
        showWindow();
        ui::MapPanel& map = mapPanel();
        map.clear();
        map.drawLine(10, 20, 60, 20, maze::Ink::Pen);
        window_->gameWindow().setMapVisible(true);
        QCOMPARE(map.grab().toImage().pixelColor(30, 20), systemText());
        window_->gameWindow().setMapVisible(false);
        QCoreApplication::processEvents();
        window_->gameWindow().setMapVisible(true);
        QCOMPARE(map.grab().toImage().pixelColor(30, 20), systemText());
        QCOMPARE(map.grab().toImage().pixelColor(30, 21), systemBackground());

        // Shrinking keeps the top-left corner and what is drawn there.
        const QPoint corner = map.pos();
        window_->gameWindow().resizeMap(200, 120);
        QCOMPARE(map.geometry(), QRect(corner, QSize(200, 120)));
        QCOMPARE(map.image().pixelColor(30, 20), systemText());
        window_->gameWindow().restoreMapSize();
        QCOMPARE(map.geometry(), QRect(corner, QSize(352, 352)));
    }

    void mapIsAboveTheClock()
    {
        openWindow();
        showWindow();
        window_->gameWindow().setCaption(maze::Caption::Clock, "00:00:00");
        window_->gameWindow().setCaptionVisible(maze::Caption::Clock, true);
        window_->gameWindow().setMapVisible(true);
        QWidget* client = window_->centralWidget();
        const QPoint inClock = control("Label4(0)")->geometry().center();
        QCOMPARE(client->childAt(inClock), control("Picture1"));
    }

    void frontPictureDescribesTheView()
    {
        openWindow();
        startGame();
        faceOpenSide();
        window_->game().TurnCommand(1, 0);  // back to the entrance side: a wall
        QCOMPARE(label("Label3(0)")->text(), QStringLiteral("壁"));
        // The descriptions follow the end state of the turn, once the event loop runs.
        QCoreApplication::processEvents();
        int described = 0;
        for (int i = 0; i < 8; ++i) {
            const QString description = control(QStringLiteral("Image1(%1)").arg(i))->accessibleDescription();
            if (!description.isEmpty()) {
                ++described;
                QCOMPARE(i, 0);
                QCOMPARE(description, QStringLiteral("正面は壁です"));
            }
        }
        QCOMPARE(described, 1);
    }
};

QTEST_MAIN(WindowAdapterTest)
#include "test_window_adapter.moc"
