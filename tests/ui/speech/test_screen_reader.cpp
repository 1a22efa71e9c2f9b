// The main window as a screen reader hears it, through the accessibility
// events it sends: one status after each turn and step that says what the
// window shows, the whole status again for a forward command, a word for a
// refused step, a stopped game and the end after the last box, and every line
// printed on the message panel.
#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QDialog>
#include <QHash>

#include "tests/ui/speech/ScreenReaderRig.h"
#include "ui/speech/Announcer.h"
#include "ui/window/PrintPanel.h"

using namespace maze::testing;

class ScreenReaderTest : public QObject, public ScreenReaderRig {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareFonts();
        QVERIFY(AccessibilityEvents::activate());
    }
    void cleanupTestCase() { AccessibilityEvents::deactivate(); }
    void init() { resetRig(); }
    void cleanup()
    {
        heard_.stop();
        closeRig();
    }

    // The first status comes once "GAME START !" has been answered, with the
    // first checkpoint's lines; every step after it speaks the new status
    // once, with the lines printed in that step; the goal's lines are spoken
    // and the stopped game leaves no status behind.
    void aWholeGameIsHeard()
    {
        openWindow({{"Xn", "5"}, {"Yn", "5"}, {"PointKazu", "1"}, {"LdispFlag", "1"}});
        showWindow();
        listen();
        boxesAreModal();
        statusDuringStartBox_ = QStringLiteral("not asked");
        startGame();
        QCOMPARE(statusDuringStartBox_, QString());
        const QStringList start = spokenAfterBox();
        QCOMPARE(start.size(), 1);
        const QStringList checkpoint = messagePanel().lines();
        QCOMPARE(checkpoint.value(0), QStringLiteral("第１のチェックポイントは"));
        QCOMPARE(start[0].split(QLatin1Char('\n')), checkpoint + QStringList{statusShown()});
        QVERIFY(start[0].contains(QStringLiteral("東向き。")));
        QVERIFY(start[0].endsWith(QStringLiteral("X 1、Y 1。")));

        const maze::GameState& state = window_->state();
        const maze::Maze& maze = window_->maze();
        const std::vector<Cell> cells = route(state, maze);
        bool cleared = false;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const int code = directionCode(cells[i - 1].x, cells[i - 1].y, cells[i].x, cells[i].y);
            const std::int16_t before = state.PointState;
            // Shift with an arrow turns and steps in one go: one status.
            press(turnTowards(maze.Heading, code), Qt::ShiftModifier);
            QCOMPARE(state.PosX, cells[i].x);
            QCOMPARE(state.PosY, cells[i].y);
            // The step's view is shown before the checkpoint's box comes up,
            // and its lines are printed when the box is gone.
            QStringList expected{statusShown()};
            const bool boxShown = state.PointState != before;
            if (boxShown) {
                expected << QStringLiteral("全てのチェックポイントはクリア")
                         << QStringLiteral("しました。出口は開かれました。");
                cleared = true;
            }
            const QStringList heardNow = boxShown ? spokenAfterBox() : spoken();
            QCOMPARE(heardNow.size(), 1);
            QCOMPARE(heardNow[0].split(QLatin1Char('\n')), expected);
        }
        QVERIFY(cleared);
        if (maze.Heading != 'E') {
            press(turnTowards(maze.Heading, 3));
            QCOMPARE(spoken(), QStringList{QStringLiteral("東向き。前は開いた出口。X 5、Y 5。")});
        }

        press(Qt::Key_Space);
        QVERIFY(action("START")->isEnabled());
        // Once the last box has gone, the player hears that the game is over
        // and where that leaves them.
        QCOMPARE(spokenAfterBox(), QStringList{QStringLiteral("脱出成功です。\n今、軌跡を描いています。\n"
                                                              "ゲーム終了。迷路の外に出ました。")});
        QCOMPARE(spokenStatus(*announcer()), QString());
        // Keys of a stopped game change nothing and say nothing.
        press(Qt::Key_Left);
        QCOMPARE(spoken(), QStringList{});
    }

    void aStoppedGameIsHeardAndLeavesNoStatus_data()
    {
        QTest::addColumn<bool>("whileBuilding");
        QTest::newRow("while playing") << false;
        QTest::newRow("while the maze is built") << true;
    }

    // A game stopped from the menu says so and nothing more; the next game's
    // first status is spoken even when it reads as the last one heard.
    void aStoppedGameIsHeardAndLeavesNoStatus()
    {
        QFETCH(bool, whileBuilding);
        openWindow({{"PointKazu", "0"}});
        showWindow();
        if (whileBuilding) {
            listen();
            pump_.onProcess = [this] {
                pump_.onProcess = nullptr;
                action("Pause")->trigger();
            };
            action("START")->trigger();
        } else {
            startGame();
            listen();
            action("Pause")->trigger();
        }
        QVERIFY(action("START")->isEnabled());
        QCOMPARE(spoken(), QStringList{QStringLiteral("ゲーム中止。")});
        QCOMPARE(spokenStatus(*announcer()), QString());
        press(Qt::Key_Down);
        QCOMPARE(spoken(), QStringList{});

        startGame();
        const QStringList heardNow = spoken();
        QCOMPARE(heardNow.size(), 1);
        QVERIFY(heardNow[0].endsWith(statusShown()));
        QVERIFY(heardNow[0].endsWith(QStringLiteral("X 1、Y 1。")));
    }

    // A test run alone hears what it hears among the others: the next test
    // meets the maze the first one met, and no frames held before it.
    void eachTestMeetsTheSameMaze()
    {
        openWindow({{"PointKazu", "0"}});
        showWindow();
        startGame();
        const auto walls = window_->maze().Wall;
        settle();
        const QString first = spokenStatus(*announcer());
        QVERIFY(!first.isEmpty());
        pump_.onHold = [] {};
        faceOpenSide();
        press(Qt::Key_Space);
        QVERIFY(!pump_.holds.empty());

        closeRig();
        resetRig();
        openWindow({{"PointKazu", "0"}});
        QVERIFY(pump_.holds.empty());
        QVERIFY(!pump_.onHold);
        showWindow();
        startGame();
        QVERIFY(window_->maze().Wall == walls);
        settle();
        QCOMPARE(spokenStatus(*announcer()), first);
    }

    void aTurnSpeaksTheNewStatus_data()
    {
        QTest::addColumn<QString>("position");  // LdispFlag
        QTest::addColumn<QString>("status");
        // clang-format off
        QTest::newRow("position shown") << "1" << "西向き。前は壁。X 1、Y 1。";
        QTest::newRow("position hidden") << "0" << "西向き。前は壁。";
        // clang-format on
    }

    // From the entrance facing east, back is the edge of the maze.
    void aTurnSpeaksTheNewStatus()
    {
        QFETCH(QString, position);
        QFETCH(QString, status);
        openWindow({{"LdispFlag", position}});
        showWindow();
        startGame();
        listen();
        press(Qt::Key_Down);
        QCOMPARE(spoken(), QStringList{status});
        QCOMPARE(spokenStatus(*announcer()), status);
        // Turns in one pass are heard as where they end: all the way round, nothing.
        for (int i = 0; i < 4; ++i) {
            window_->game().KeyCommand(maze::vk::Left, 0);
        }
        QCOMPARE(spoken(), QStringList{});
    }

    void aStepSpeaksTheStatusOnce_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QStringList>("statuses");
        QTest::newRow("position shown")
            << "1" << QStringList{"東向き。前は通路。X 2、Y 1。", "東向き。前は通路。X 3、Y 1。"};
        // Two cells of the corridor look alike: each step is heard all the same.
        QTest::newRow("position hidden") << "0" << QStringList{"東向き。前は通路。", "東向き。前は通路。"};
    }

    // Along a straight corridor on the northern edge, closed to the south.
    void aStepSpeaksTheStatusOnce()
    {
        QFETCH(QString, position);
        QFETCH(QStringList, statuses);
        openWindow({{"LdispFlag", position}, {"PointKazu", "0"}});
        showWindow();
        startGame();
        maze::Maze& maze = window_->maze();
        for (int x = 1; x <= window_->state().Xn; ++x) {
            maze.Wall[1][x] = maze::kSouthWall;
        }
        window_->game().TurnCommand(0, 0);
        listen();
        for (const QString& status : statuses) {
            press(Qt::Key_Space);
            QCOMPARE(spoken(), QStringList{status});
        }
    }

    void theOpeningsAreHeard_data()
    {
        // The walls of cells (1, 1), (2, 1) and (1, 2), each a sum of
        // 1 (east wall) and 2 (south wall); every other cell is closed all round.
        QTest::addColumn<QList<int>>("walls");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("statuses");  // one for each key
        QTest::newRow("opening on the left") << QList<int>{0, 3, 3} << QList<int>{Qt::Key_Right}
                                             << QStringList{"南向き。前は通路、左に分かれ道。X 1、Y 1。"};
        QTest::newRow("opening on the right") << QList<int>{2, 0, 3} << QList<int>{Qt::Key_Space}
                                              << QStringList{"東向き。前は通路、右に分かれ道。X 2、Y 1。"};
        QTest::newRow("openings on both sides")
            << QList<int>{2, 0, 3} << QList<int>{Qt::Key_Space, Qt::Key_Right}
            << QStringList{"東向き。前は通路、右に分かれ道。X 2、Y 1。",
                           "南向き。前は通路、左右に分かれ道。X 2、Y 1。"};
        QTest::newRow("a dead end and back north")
            << QList<int>{1, 3, 3} << QList<int>{Qt::Key_Right, Qt::Key_Space, Qt::Key_Down}
            << QStringList{"南向き。前は通路。X 1、Y 1。", "南向き。前は壁。X 1、Y 2。",
                           "北向き。前は通路。X 1、Y 2。"};
    }

    // The side openings of the cell the player stands in, by the heading.
    void theOpeningsAreHeard()
    {
        QFETCH(QList<int>, walls);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, statuses);
        openWindow({{"LdispFlag", "1"}, {"PointKazu", "0"}});
        showWindow();
        startGame();
        maze::Maze& maze = window_->maze();
        for (int y = 1; y <= window_->state().Yn; ++y) {
            for (int x = 1; x <= window_->state().Xn; ++x) {
                maze.Wall[y][x] = maze::kEastWall | maze::kSouthWall;
            }
        }
        maze.Wall[1][1] = std::uint8_t(walls[0]);
        maze.Wall[1][2] = std::uint8_t(walls[1]);
        maze.Wall[2][1] = std::uint8_t(walls[2]);
        window_->game().TurnCommand(0, 0);
        listen();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            press(Qt::Key(keys[i]));
            QCOMPARE(spoken(), QStringList{statuses[i]});
        }
    }

    void theExitAheadReadsAsItIsShown_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("status");
        // The closed exit shows as a wall.
        QTest::newRow("closed") << false << "東向き。前は壁。X 5、Y 5。";
        QTest::newRow("open") << true << "東向き。前は開いた出口。X 5、Y 5。";
    }

    void theExitAheadReadsAsItIsShown()
    {
        QFETCH(bool, open);
        QFETCH(QString, status);
        openWindow({{"Xn", "5"}, {"Yn", "5"}, {"PointKazu", "1"}, {"LdispFlag", "1"}});
        showWindow();
        startGame();
        walkToOpenExit();
        press(Qt::Key_Left);  // facing north
        if (!open) {
            window_->state().PointState = 0;
        }
        listen();
        press(Qt::Key_Right);
        QCOMPARE(spoken(), QStringList{status});
    }

    void aCommandThatChangesNothingIsHeard_data()
    {
        QTest::addColumn<QList<int>>("keys");     // each with its modifiers
        QTest::addColumn<QStringList>("spoken");  // one announcement for each key
        const QString status = QStringLiteral("西向き。前は壁。X 1、Y 1。");
        const QString wall = QStringLiteral("壁です。");
        // Forward turns nowhere: the whole status is heard again, each time.
        QTest::newRow("Up twice") << QList<int>{Qt::Key_Up, Qt::Key_Up} << QStringList{status, status};
        QTest::newRow("F") << QList<int>{Qt::Key_F} << QStringList{status};
        QTest::newRow("keypad 8") << QList<int>{(Qt::Key_8 | Qt::KeypadModifier).toCombined()}
                                  << QStringList{status};
        // A step into the wall is refused, and each refusal is heard.
        QTest::newRow("Space twice") << QList<int>{Qt::Key_Space, Qt::Key_Space} << QStringList{wall, wall};
        QTest::newRow("Shift and Up") << QList<int>{(Qt::Key_Up | Qt::ShiftModifier).toCombined()}
                                      << QStringList{status + QLatin1Char('\n') + wall};
    }

    // Facing the western edge from the entrance: what the player hears of
    // commands that change nothing on the screen, and that no other text of
    // the window changes with them.
    void aCommandThatChangesNothingIsHeard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, spoken);
        openWindow({{"LdispFlag", "1"}, {"PointKazu", "0"}});
        showWindow();
        startGame();
        press(Qt::Key_Down);
        listen();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            press(Qt::Key(keys[i] & ~Qt::KeyboardModifierMask),
                  Qt::KeyboardModifiers(keys[i] & Qt::KeyboardModifierMask));
            const std::vector<Heard> heard = takeHeard();
            QStringList texts;
            for (const Heard& h : heard) {
                if (h.object != announcer() && changesText(h.type)) {
                    QFAIL(qPrintable(QStringLiteral("a text changed on %1").arg(h.object->objectName())));
                }
                if (h.type == QAccessible::ObjectShow && h.object == announcer()) {
                    texts << h.name;
                }
            }
            QCOMPARE(texts, QStringList{spoken[i]});
        }
        QCOMPARE(window_->state().PosX, 1);
    }

    // A turn with a step into a wall: the new status, then the refusal.
    void aTurnIntoAWallWithAStepIsHeardInOrder()
    {
        openWindow({{"LdispFlag", "1"}, {"PointKazu", "0"}});
        showWindow();
        startGame();
        press(Qt::Key_Down);
        listen();
        press(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(spoken(), QStringList{QStringLiteral("北向き。前は壁。X 1、Y 1。\n壁です。")});
    }

    // A press on the forward label is a forward command too.
    void theForwardLabelSpeaksTheStatusAgain()
    {
        openWindow({{"LdispFlag", "0"}, {"PointKazu", "0"}});
        showWindow();
        startGame();
        press(Qt::Key_Down);
        listen();
        QTest::mousePress(label("Label6(0)"), Qt::LeftButton);
        QCOMPARE(spoken(), QStringList{QStringLiteral("西向き。前は壁。")});
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "test_screen_reader.moc"
