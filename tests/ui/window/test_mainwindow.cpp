// The main window with its real widgets: the layout, the menus, the colours
// and sizes read at its creation, the exit and settings commands, the help
// commands, and whole games played with the keyboard.
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "tests/ui/MainWindowRig.h"
#include "ui/window/MapPanel.h"
#include "ui/window/PrintPanel.h"

using namespace maze::testing;

// Each test opens its own window with openWindow(), which can be given stored settings, drives it
// through named controls and actions, and then reads what the rig has recorded: message boxes in
// boxes_, help calls in help_, pauses in pump_, settings in store_ and the number of program ends
// in ends_. A slot whose name ends in _data supplies the rows for the test of the same name.
class MainWindowTest : public QObject, public maze::testing::MainWindowRig {
    Q_OBJECT

private slots:
    void initTestCase() { prepareFonts(); }
    // QtTest calls init() and cleanup() around each data row as well, so no row sees the boxes,
    // settings or window of the row before it.
    void init() { resetRig(); }
    void cleanup() { closeRig(); }

    // The layout was designed at 12 twips to the pixel.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QColor>("colour");
        // A default QColor is invalid. geometry() takes that as "no colour of its own to check"
        // and compares only the rectangle for such rows.
        const QColor none;
        QTest::newRow("map") << "Picture1" << QRect(279, 21, 352, 352) << none;
        QTest::newRow("map frame") << "Shape1" << QRect(276, 18, 359, 359) << none;
        QTest::newRow("clock frame") << "Shape5" << QRect(318, 54, 291, 151) << none;
        QTest::newRow("clock caption") << "Label4(0)" << QRect(357, 66, 216, 56) << QColor(128, 255, 128);
        QTest::newRow("EXIT") << "Label1(1)" << QRect(639, 360, 41, 16) << QColor(0, 192, 192);
        QTest::newRow("N above the client area")
            << "Label2(0)" << QRect(438, -6, 36, 26) << QColor(192, 192, 192);
        QTest::newRow("L(4)") << "Label6(2)" << QRect(12, 336, 56, 26) << QColor(0, 192, 192);
        QTest::newRow("step button") << "Command3" << QRect(54, 414, 128, 31) << none;
        QTest::newRow("position panel") << "Picture4" << QRect(69, 315, 96, 65) << QColor(255, 255, 0);
        // QWidget::geometry() is relative to the parent widget, so 11, 5 is an offset within the
        // panel and not a place in the window.
        QTest::newRow("inside the panel's frame") << "Label7(0)" << QRect(11, 5, 76, 19) << none;
        QTest::newRow("message panel") << "Picture5" << QRect(399, 411, 269, 45) << QColor(255, 255, 0);
        QTest::newRow("size of the maze") << "Label3(7)" << QRect(342, 411, 36, 20) << QColor(128, 255, 255);
        QTest::newRow("depth dump below the window") << "Picture2" << QRect(60, 675, 441, 321) << none;
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QColor, colour);
        openWindow();
        QWidget* widget = control(name);
        QCOMPARE(widget->geometry(), place);
        if (colour.isValid()) {
            // Without this flag Qt does not fill a child widget with its palette's background, so
            // the right colour in the palette alone would not prove that it is painted.
            QVERIFY(widget->autoFillBackground());
            QCOMPARE(background(widget), colour);
        }
    }

    void windowIsFixedAndWithoutButtons()
    {
        openWindow();
        showWindow();
        QCOMPARE(window_->windowTitle(), QStringLiteral("迷路"));
        // The size is taken from the central widget because the window's own size also includes
        // the menu bar.
        QCOMPARE(window_->centralWidget()->size(), QSize(683, 474));
        // Equal minimum and maximum sizes are what stop the user from resizing the window.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The dumps exist but lie wholly below the client area.
        QVERIFY(control("Picture3")->y() > window_->centralWidget()->height());
    }

    void menusAtStart()
    {
        openWindow();
        QStringList titles;
        for (QAction* entry : window_->menuBar()->actions()) {
            titles << entry->text();
        }
        QCOMPARE(titles, (QStringList{"ファイル", "ゲーム", "設定", "HELP"}));
        // 設定 is a command on the menu bar itself.
        QVERIFY(window_->menuBar()->actions().contains(action("Set_Data")));
        QCOMPARE(action("Set_Data")->menu(), nullptr);

        QStringList fileItems;
        for (QAction* item : control<QMenu>("FILE")->actions()) {
            // A separator is written as "-", so that the comparison below fixes its place among
            // the entries as well as their texts and order.
            fileItems << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        QCOMPARE(fileItems, (QStringList{"データの読み込み", "データの保存", "-", "終了"}));
        QStringList helpItems;
        for (QAction* item : control<QMenu>("help")->actions()) {
            helpItems << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        QCOMPARE(helpItems, (QStringList{"目次", "キーワードで検索", "-", "HELPについて", "情報"}));

        QVERIFY(action("START")->isEnabled());
        QVERIFY(!action("Pause")->isEnabled());
        QVERIFY(action("Set_Data")->isEnabled());
        QVERIFY(!action("ReadData")->isEnabled());
        QVERIFY(!action("SaveData")->isEnabled());
        // These five commands must be available before any game has begun. QVERIFY2 prints the
        // name, since a failure inside the loop would not otherwise say which entry was disabled.
        for (const char* name : {"FIN", "Index", "Key_Search", "About_Help", "Info"}) {
            QVERIFY2(action(name)->isEnabled(), name);
        }
    }

    void controlsAtStart()
    {
        openWindow();
        for (const char* name : {"Picture1", "Label3(1)", "Label4(1)"}) {
            QVERIFY2(control(QString::fromLatin1(name))->isHidden(), name);
        }
        for (int i = 0; i < 8; ++i) {
            QVERIFY(control(QStringLiteral("Image1(%1)").arg(i))->isHidden());
        }
        for (int i = 0; i < 4; ++i) {
            QWidget* marker = control(QStringLiteral("Image2(%1)").arg(i));
            QVERIFY(marker->isHidden());
            // The markers are children of the map, so their positions count in map pixels from its
            // top left corner. The seal positions checked after a replay rely on this.
            QCOMPARE(marker->parentWidget(), control("Picture1"));
        }
        QVERIFY(label("Label3(0)")->text().isEmpty());
        QVERIFY(label("Label8(0)")->text().isEmpty());
        QVERIFY(messagePanel().lines().isEmpty());
        QVERIFY(!control<QTimer>("Timer1")->isActive());
        QCOMPARE(control<QTimer>("Timer1")->interval(), 100);
        // The state has to start with the same place that geometry_data() expects for Label1(1),
        // at 639, 360.
        QCOMPARE(window_->state().ExitLeft, 639);
        QCOMPARE(window_->state().ExitTop, 360);
        // ApplyColor has created the settings dialog, hidden.
        QVERIFY(settingsDialog() != nullptr);
        QVERIFY(!settingsDialog()->isVisible());
    }

    void viewPicturesStacked()
    {
        openWindow();
        const QLabel* title = label("Label3(2)");
        const QWidget* first = control("Image1(0)");
        QCOMPARE(first->y(), 51);  // the designed top of Image1(0)
        QCOMPARE(first->size(), QSize(200, 200));
        // All eight pictures must share one rectangle, so that showing another one changes the
        // view without moving it.
        for (int i = 1; i < 8; ++i) {
            QCOMPARE(control(QStringLiteral("Image1(%1)").arg(i))->geometry(), first->geometry());
        }
        // Centred under the title, which has taken the width of its caption.
        const double titleCentre = title->x() + title->width() / 2.0;
        // Widget positions are whole pixels, so exact centring is impossible when the title has an
        // odd width. A title 81 wide at x = 100 has its centre at 140.5, and a picture 200 wide
        // can only be centred on 140 or 141, which is off by 0.5.
        QVERIFY(qAbs(first->x() + first->width() / 2.0 - titleCentre) <= 0.5);
        // The title must be narrower than the picture; this shows that it has shrunk to its
        // caption and that the picture reaches past it on both sides.
        QVERIFY(title->width() < 200);
    }

    void sizeLabelsShowStoredSize_data()
    {
        QTest::addColumn<QString>("xn");
        QTest::addColumn<QString>("yn");
        QTest::addColumn<QString>("shownX");
        QTest::addColumn<QString>("shownY");
        // clang-format off
        QTest::newRow("nothing stored") << QString() << QString() << "8" << "8";
        QTest::newRow("12 x 7") << "12" << "7" << "12" << "7";
        QTest::newRow("60 x 5") << "60" << "5" << "60" << "5";
        // clang-format on
    }

    void sizeLabelsShowStoredSize()
    {
        QFETCH(QString, xn);
        QFETCH(QString, yn);
        QFETCH(QString, shownX);
        QFETCH(QString, shownY);
        QList<QPair<QString, QString>> settings;
        // A null string stands for a key that is not stored at all. The settings list then stays
        // empty, and the labels have to show the default size of 8 by 8.
        if (!xn.isNull()) {
            settings = {{"Xn", xn}, {"Yn", yn}};
        }
        openWindow(settings);
        QCOMPARE(label("Label3(7)")->text(), shownX);
        QCOMPARE(label("Label3(8)")->text(), shownY);
    }

    void storedColourIsApplied_data()
    {
        QTest::addColumn<QString>("colourFlag");
        QTest::addColumn<QColor>("windowColour");
        QTest::addColumn<QColor>("startText");
        // QtTest runs the data slot before init() and before any window is opened, so
        // systemBackground() has to give its colour without one.
        QTest::newRow("SYSTEM") << "0" << systemBackground() << QColor(Qt::black);
        QTest::newRow("黒") << "2" << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("緑") << "4" << QColor(128, 255, 128) << QColor(Qt::black);
    }

    void storedColourIsApplied()
    {
        QFETCH(QString, colourFlag);
        QFETCH(QColor, windowColour);
        QFETCH(QColor, startText);
        openWindow({{"ColorFlag", colourFlag}});
        QCOMPARE(background(window_->centralWidget()), windowColour);
        // The caption has to change with the window: on black it turns white, while on the green
        // and the system colour it is black.
        QCOMPARE(label("Label1(0)")->palette().color(QPalette::WindowText), startText);
        // Panels with a background of their own keep it.
        QCOMPARE(background(control("Picture1")), systemBackground());
        QCOMPARE(background(control("Picture5")), QColor(255, 255, 0));
    }

    void exitOkWritesOnceAndEnds()
    {
        openWindow();
        // The size is changed only in the state, so finding 20 in the store proves that the exit
        // command saves the live values and not those read at the start.
        window_->state().Xn = 20;
        action("FIN")->trigger();
        QCOMPARE(boxes_.shown.size(), std::size_t{1});
        QCOMPARE(boxes_.shown[0].kind, maze::BoxKind::InformationOkCancel);
        QCOMPARE(QString::fromStdString(boxes_.shown[0].text), QStringLiteral("迷路を終了します。"));
        QCOMPARE(ends_, 1);
        QCOMPARE(store_->read(QStringLiteral("Xn"), QString()), QStringLiteral("20"));
        // No PointKazu was stored for this window, so the 3 shows that settings still at their
        // default are written too.
        QCOMPARE(store_->read(QStringLiteral("PointKazu"), QString()), QStringLiteral("3"));
        // A close after the exit command writes nothing more.
        window_->state().Xn = 30;
        window_->close();
        QCOMPARE(store_->read(QStringLiteral("Xn"), QString()), QStringLiteral("20"));
        QCOMPARE(ends_, 1);
    }

    void exitDuringMazeBuildEndsTheGameAtOnce()
    {
        openWindow();
        bool asked = false;
        // The hook runs inside START's trigger(), while the build lets events through. The asked
        // flag makes it choose the exit only on the first call; otherwise each later call would
        // bring up another box.
        pump_.onProcess = [this, &asked] {
            if (!asked) {
                asked = true;
                action("FIN")->trigger();
            }
        };
        action("START")->trigger();
        // Shows that the build did process events. If it had not, the exit command would never
        // have run and the checks below would mean nothing.
        QVERIFY(asked);
        QCOMPARE(ends_, 1);
        QCOMPARE(store_->read(QStringLiteral("Xn"), QString()), QStringLiteral("8"));
        // The abandoned build went no further: no dump, no announcement, no clock.
        QCOMPARE(boxTexts(boxes_), QStringList{"迷路を終了します。"});
        QVERIFY(depthDump().lines().isEmpty());
        QVERIFY(!control<QTimer>("Timer1")->isActive());
    }

    void exitCancelChangesNothing()
    {
        openWindow();
        startGame();
        // Starting a game shows boxes of its own, so the exit box is counted from here and not
        // from zero.
        const std::size_t before = boxes_.shown.size();
        // Answers the next box with Cancel. The other exit tests leave this list alone and get OK.
        boxes_.answers = {false};
        action("FIN")->trigger();
        QCOMPARE(boxes_.shown.size(), before + 1);
        QCOMPARE(ends_, 0);
        QVERIFY(window_->game().running());
        QVERIFY(control<QTimer>("Timer1")->isActive());
        // The fallback "absent" comes back only when the key is not in the store, so this proves
        // that a cancelled exit saved nothing.
        QCOMPARE(store_->read(QStringLiteral("Xn"), QStringLiteral("absent")), QStringLiteral("absent"));
    }

    void closeWritesSettings()
    {
        openWindow({{"Xn", "12"}});
        showWindow();
        // Xn comes from the store and Yn is changed in the state, so the checks cover a value kept
        // from the start and one altered while the window was open.
        window_->state().Yn = 9;
        QVERIFY(window_->close());
        QCOMPARE(store_->read(QStringLiteral("Xn"), QString()), QStringLiteral("12"));
        QCOMPARE(store_->read(QStringLiteral("Yn"), QString()), QStringLiteral("9"));
        QCOMPARE(ends_, 1);
    }

    void settingsCommandDiscardsTheDialog()
    {
        openWindow();
        window_->state().Xn = 12;
        window_->state().Yn = 7;
        bool closed = false;
        // The command blocks in the modal dialog until it is closed, so the rejection has to be
        // queued before the trigger. The timer fires once the dialog's own event loop runs;
        // without it the test would hang in trigger().
        QTimer::singleShot(0, this, [&closed] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                closed = true;
                dialog->reject();
            }
        });
        action("Set_Data")->trigger();
        QVERIFY(closed);
        // The dialog made at start-up must be gone after the command, even when it was rejected.
        // The size labels are refreshed from the state all the same, from the default 8 and 8 to
        // 12 and 7.
        QCOMPARE(settingsDialog(), nullptr);
        QCOMPARE(label("Label3(7)")->text(), QStringLiteral("12"));
        QCOMPARE(label("Label3(8)")->text(), QStringLiteral("7"));
    }

    void helpCommands_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("command");
        // The command travels as an int, so a mismatch is reported as two numbers.
        QTest::newRow("目次") << "Index" << static_cast<int>(ui::HelpCommand::Contents);
        QTest::newRow("キーワードで検索") << "Key_Search" << static_cast<int>(ui::HelpCommand::PartialKey);
        QTest::newRow("HELPについて") << "About_Help" << static_cast<int>(ui::HelpCommand::HelpOnHelp);
    }

    void helpCommands()
    {
        QFETCH(QString, entry);
        QFETCH(int, command);
        openWindow();
        control<QAction>(entry)->trigger();
        QCOMPARE(help_.calls.size(), std::size_t{1});
        QCOMPARE(help_.calls[0].owner, window_.get());
        QCOMPARE(help_.calls[0].file, QStringLiteral("Dalvo.hlp"));
        QCOMPARE(static_cast<int>(help_.calls[0].command), command);
        QVERIFY(help_.calls[0].keyword.isEmpty());
    }

    // From ゲーム開始 to the idle window after the replay, with Shift and the
    // arrow keys sent where the keyboard focus is.
    void wholeGameWithTheKeyboard()
    {
        openWindow({{"Xn", "5"}, {"Yn", "6"}, {"PointKazu", "1"}, {"LdispFlag", "1"}});
        // The window has to be shown before keys can be sent: the test aims them at
        // QApplication::focusWidget(), which is null while no widget has the focus.
        showWindow();
        startGame();
        const maze::GameState& state = window_->state();
        const maze::Maze& maze = window_->maze();
        QCOMPARE(boxTexts(boxes_).last(), QStringLiteral("GAME START !"));

        walkToOpenExit();
        QVERIFY(boxTexts(boxes_).contains(
            QStringLiteral("全てのチェックポイントはクリアしました\r\n出口は開かれました。")));
        QVERIFY(!control("Image1(2)")->isHidden());

        // Read before the last key, so that the expected number of pauses does not depend on
        // anything the replay does to the maze.
        const int track = maze.TrackCount();
        // This key at the open exit ends the game. keyClick() returns only after the goal box, the
        // replay and the closing box, so the results can be checked straight away.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        // The replay paused once a cell, plus once at the exit.
        QCOMPARE(int(pump_.sleeps.size()), track);
        const QStringList texts = boxTexts(boxes_);
        // The goal box comes just before the closing one. Only its beginning is compared, because
        // the playing time that follows differs from run to run.
        QVERIFY(texts.at(texts.size() - 2).startsWith(QStringLiteral("GOAL !\r\n時間は\r\n")));
        QCOMPARE(texts.last(), QStringLiteral("もう一度ゲームをするときは\r\n「ゲーム開始」を押して下さい"));

        // Idle: the map uncovered with the path, the seal gone past the exit.
        QVERIFY(action("START")->isEnabled());
        QVERIFY(!action("Pause")->isEnabled());
        QVERIFY(action("Set_Data")->isEnabled());
        QVERIFY(!action("ReadData")->isEnabled());
        QVERIFY(!control<QTimer>("Timer1")->isActive());
        QVERIFY(!control("Picture1")->isHidden());
        QVERIFY(control("Shape1")->isHidden());
        QVERIFY(messagePanel().lines().isEmpty());
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(background(control(QStringLiteral("Label6(%1)").arg(i))), QColor(0, 192, 192));
        }
        const QRect map = control("Picture1")->geometry();
        const QWidget* exitLabel = control("Label1(1)");
        // QRect::right() and bottom() name the last pixel inside, hence the + 1. The label touches
        // the map's right edge and ends level with its bottom: beside a map at 279, 21 of 352 by
        // 352, a label 16 high would stand at 631, 357.
        QCOMPARE(exitLabel->pos(), QPoint(map.right() + 1, map.bottom() + 1 - exitLabel->height()));
        // Columns count from 0 to Xn - 1, so Xn is the first one past the maze. The seal keeps 2
        // pixels free on either side: with 5 columns of 20 pixels it stands at x = 102 and is 16
        // wide.
        QCOMPARE(control("Image2(0)")->x(), state.Xn * state.CellW + 2);
        QCOMPARE(control("Image2(0)")->width(), state.CellW - 4);
        // The entry stub runs through the centre of the first cell.
        ui::MapPanel& panel = mapPanel();
        bool stub = false;
        for (int x = 0; x < state.CellW / 2; ++x) {
            // One pen pixel between the left edge and the centre is enough, because the path is
            // dotted and most pixels along it keep the ground colour.
            stub = stub || panel.image().pixelColor(x, state.CellH / 2) == mapPen(panel);
        }
        QVERIFY(stub);
        QVERIFY(drawsDotted(panel));
    }

    // 終了 in a pause of the replay ends it there: no more drawing, no more boxes.
    void exitDuringTheReplayEndsItAtOnce()
    {
        openWindow({{"Xn", "5"}, {"Yn", "5"}, {"PointKazu", "0"}});
        showWindow();
        startGame();
        walkToOpenExit();
        pump_.onSleep = [this] {
            pump_.onSleep = nullptr;
            action("FIN")->trigger();
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The exit was chosen in the first pause, so a count of 1 shows that the replay did not go
        // on to a second cell.
        QCOMPARE(int(pump_.sleeps.size()), 1);
        QCOMPARE(ends_, 1);
        QCOMPARE(boxTexts(boxes_).last(), QStringLiteral("迷路を終了します。"));
        QCOMPARE(store_->read(QStringLiteral("Xn"), QString()), QStringLiteral("5"));
        // The seal stays on the entrance cell, where the first pause began.
        QCOMPARE(control("Image2(0)")->pos(), QPoint(2, 2));
    }
};

// QTEST_MAIN supplies main() and the QApplication that widgets need. The .moc file has to be
// included after it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
