// Keys and presses on the direction labels reach the game before any control
// of the main window; the menu keys and shortcuts live beside the game's keys.
#include <cmath>
#include <cstdint>

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "tests/fakes/GameRig.h"
#include "tests/ui/MainWindowRig.h"
#include "ui/controls/KeyMap.h"

using namespace maze::testing;

namespace {

// One key with its modifiers, kept in Qt's terms so that the same value can be sent to the window
// through QTest::keyClick and, translated, straight to the twin game's KeyCommand.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

}  // namespace

// The test data tables carry the press lists as meta-typed values through addColumn and QFETCH.
// The macro specialises a Qt template, so it has to stand at global scope, after the unnamed
// namespace is closed.
Q_DECLARE_METATYPE(QList<Press>)

class KeyRoutingTest : public QObject, public maze::testing::MainWindowRig {
    Q_OBJECT

private slots:
    void initTestCase() { prepareFonts(); }
    // QtTest calls this before each test function and again before each data row, so a row never
    // starts from the game or window of the row before it.
    void init() { resetRig(); }
    void cleanup() { closeRig(); }

    // Space on the focused step button reaches KeyCommand first and makes
    // exactly one step; the button itself does not step again.
    void spaceOnTheFocusedButtonStepsOnce()
    {
        openWindow();
        showWindow();
        startGame();
        // The count of 2 expected below needs a step that succeeds, so the player must not face a
        // wall when Space comes.
        faceOpenSide();
        auto* button = control<QPushButton>("Command3");
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        int clicks = 0;
        // A QPushButton emits clicked once Space has been pressed and released on it. keyClick
        // sends both halves, so a count of 0 shows that the button did not complete a click of its
        // own.
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The track already holds one entry when the game starts, so a count of 2 means one step.
        // The button stepping as well would add another wherever the way on is open.
        QCOMPARE(window_->maze().TrackCount(), 2);
        QCOMPARE(clicks, 0);
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(label("Label8(0)")->text(), QString::number(window_->state().PosX));
    }

    // The game starts facing east, so Left gives north and the keypad's 6, a turn to the right,
    // gives east again. Turns leave the track at its single starting entry.
    void directionKeysTurnWhileTheButtonHasFocus()
    {
        openWindow();
        showWindow();
        startGame();
        auto* button = control<QPushButton>("Command3");
        button->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(window_->maze().Heading, 'N');
        // KeypadModifier marks the 6 as coming from the numeric pad.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_6, Qt::KeypadModifier);
        QCOMPARE(window_->maze().Heading, 'E');
        // The lit label shows the last direction given, not the compass heading: after the right
        // turn the player faces east, yet R(6) is the orange one.
        QCOMPARE(background(label("Label6(3)")), QColor(255, 128, 0));
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(window_->maze().TrackCount(), 1);
    }

    // No startGame here, on purpose. Label6(2) is the L(4) label, which would turn orange had the
    // Left press been taken as a turn, so its unlit colour is what shows the key was ignored.
    void keysWithoutAGameDoNothing()
    {
        openWindow();
        showWindow();
        control("Command3")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(label("Label3(0)")->text().isEmpty());
        QCOMPARE(background(label("Label6(2)")), QColor(0, 192, 192));
    }

    // The index is that of the Label6 array: 0 forward, 1 back, 2 left, 3 right. The headings
    // follow from a start facing east, and the rows vary the mouse button because any of these
    // three has to turn the player.
    void pressOnDirectionLabelTurns_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("button");
        QTest::addColumn<char>("heading");
        QTest::newRow("F(8) with the left button") << 0 << int(Qt::LeftButton) << 'E';
        QTest::newRow("B(2) with the right button") << 1 << int(Qt::RightButton) << 'W';
        QTest::newRow("L(4) with the middle button") << 2 << int(Qt::MiddleButton) << 'N';
        QTest::newRow("R(6)") << 3 << int(Qt::LeftButton) << 'S';
    }

    void pressOnDirectionLabelTurns()
    {
        QFETCH(int, index);
        QFETCH(int, button);
        QFETCH(char, heading);
        openWindow();
        showWindow();
        startGame();
        QTest::mousePress(control(QStringLiteral("Label6(%1)").arg(index)),
                          static_cast<Qt::MouseButton>(button));
        QCOMPARE(window_->maze().Heading, heading);
        // All four labels are checked, not just the pressed one, so a highlight left behind on
        // another label would fail the test.
        for (int i = 0; i < 4; ++i) {
            const QColor expected = i == index ? QColor(255, 128, 0) : QColor(0, 192, 192);
            QCOMPARE(background(control(QStringLiteral("Label6(%1)").arg(i))), expected);
        }
        QCOMPARE(window_->maze().TrackCount(), 1);
    }

    void shiftPressOnDirectionLabelSteps()
    {
        openWindow();
        showWindow();
        startGame();
        // Wall is indexed by row, then column, and a cleared bit means an open side. The player
        // starts in cell (1, 1) facing east, so a press on R(6) there leads south.
        const bool eastOpen = (window_->maze().Wall[1][1] & maze::kEastWall) == 0;
        // Forward when east is open, else right, towards the south.
        const int index = eastOpen ? 0 : 3;
        QTest::mousePress(control(QStringLiteral("Label6(%1)").arg(index)), Qt::LeftButton,
                          Qt::ShiftModifier);
        QCOMPARE(window_->maze().TrackCount(), 2);
        // Ctrl together with Shift does not count as Shift alone, so the track stays at 2.
        QTest::mousePress(control(QStringLiteral("Label6(%1)").arg(0)), Qt::LeftButton,
                          Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(window_->maze().TrackCount(), 2);
    }

    // A window of the game that goes away leaves the keyboard with the main
    // window, unless it belonged to another window, which keeps it.
    void aClosedWindowHandsTheKeyboardBack_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("activeAfter");
        // clang-format off
        QTest::newRow("a window of its own, as the help") << "none" << "main";
        QTest::newRow("a dialog over the main window") << "main" << "main";
        QTest::newRow("a box over another window") << "other" << "other";
        // clang-format on
    }

    void aClosedWindowHandsTheKeyboardBack()
    {
        QFETCH(QString, owner);
        QFETCH(QString, activeAfter);
        openWindow();
        showWindow();
        // Declared before the closing window, which may be its child: locals are destroyed in
        // reverse order, so the child goes first and this parent never tries to delete an object
        // on the stack.
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        QWidget* parent = owner == "main" ? window_.get() : owner == "other" ? &other : nullptr;
        if (owner == "other") {
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
        }
        // Qt::Window makes this a window of its own even when it has a parent; without the flag it
        // would be drawn inside the parent and could not become the active window.
        QWidget closing(parent, Qt::Window);
        closing.show();
        closing.activateWindow();
        // The window must really hold the keyboard before it is hidden, otherwise there would be
        // nothing to hand back.
        QVERIFY(QTest::qWaitForWindowActive(&closing));
        closing.hide();
        // For the owned box the owner is activated explicitly, and the test then checks that the
        // main window does not take the keyboard from it.
        if (owner == "other") {
            other.activateWindow();
        }
        QWidget* expected = activeAfter == "main" ? static_cast<QWidget*>(window_.get()) : &other;
        QTRY_COMPARE(QApplication::activeWindow(), expected);
        // QTRY_COMPARE succeeds at the first match, so the second look after 50 ms catches an
        // activation that arrives late and moves the keyboard elsewhere.
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), expected);
    }

    // The captions stay as designed; the shortcut is shown beside them.
    void shortcutsBesideTheCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        // clang-format off
        QTest::newRow("start a game") << "START" << "ゲーム開始" << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("help contents") << "Index" << "目次" << QKeySequence(Qt::Key_F1);
        QTest::newRow("leave the program") << "FIN" << "終了" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        // clang-format on
    }

    void shortcutsBesideTheCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        openWindow();
        QAction* entry = control<QAction>(name);
        // Text and shortcut are compared separately, so a key name written into the caption itself
        // would fail here.
        QCOMPARE(entry->text(), caption);
        QCOMPARE(entry->shortcut(), shortcut);
    }

    // Each key given where the keyboard focus is, as a player gives it.
    void menuKeysGiveTheirCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "a game runs";
        QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << "the help contents";
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << "the exit box";
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "the first menu";
    }

    // Every outcome is checked for every row, so a key has to give its own command and none of the
    // others. Ctrl+N, for example, must start a game while opening no help, no exit box and no
    // menu.
    void menuKeysGiveTheirCommands()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        openWindow();
        showWindow();
        control("Command3")->setFocus();
        // Cancel in the exit box: the program goes on.
        boxes_.answers = {false};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window_->game().running(), outcome == "a game runs");
        QCOMPARE(help_.calls.size(), std::size_t(outcome == "the help contents" ? 1 : 0));
        // The first call may be read only in this row; in the others the list is empty.
        if (outcome == "the help contents") {
            QCOMPARE(help_.calls[0].command, ui::HelpCommand::Contents);
        }
        QCOMPARE(boxTexts(boxes_).contains(QStringLiteral("迷路を終了します。")), outcome == "the exit box");
        // The exit box was answered with a refusal, so even the Ctrl+Q row must not have ended the
        // program.
        QCOMPARE(ends_, 0);
        auto* first = control<QMenu>("FILE");
        QCOMPARE(first->isVisible(), outcome == "the first menu");
        if (first->isVisible()) {
            QCOMPARE(window_->menuBar()->activeAction(), first->menuAction());
            // Escape closes it again; the keys are the game's once more.
            QTest::keyClick(first, Qt::Key_Escape);
            QVERIFY(!first->isVisible());
        }
    }

    // During play every game key, with any modifier, does what KeyCommand
    // does with it and no more: the shortcuts take none of them. A twin game
    // on the same seed is given the same keys straight to KeyCommand.
    void gameKeysStayTheGames_data()
    {
        QTest::addColumn<QList<Press>>("presses");
        const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                                    ctrl = Qt::ControlModifier, alt = Qt::AltModifier,
                                    keypad = Qt::KeypadModifier;
        // The keypad modifier is left out of this list because it marks where a key sits; the
        // keypad row adds it to each combination.
        const QList<Qt::KeyboardModifiers> modifiers = {none,         shift,       ctrl,      alt,
                                                        ctrl | shift, alt | shift, ctrl | alt};
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_F, Qt::Key_B,
                            Qt::Key_L, Qt::Key_R, Qt::Key_Space}) {
            QList<Press> presses;
            // Three rounds of seven combinations, each followed by two walking presses, give 63
            // presses a row, so each combination is met at several points of the walk.
            for (int round = 0; round < 3; ++round) {
                for (Qt::KeyboardModifiers with : modifiers) {
                    presses.append({key, with});
                    // A turn to an open side keeps the walk going.
                    presses.append({Qt::Key_Right, shift});
                    presses.append({Qt::Key_Left, shift});
                }
            }
            QTest::newRow(qPrintable(QKeySequence(key).toString())) << presses;
        }
        QList<Press> keypadKeys;
        for (Qt::Key key : {Qt::Key_8, Qt::Key_2, Qt::Key_4, Qt::Key_6, Qt::Key_5}) {
            for (Qt::KeyboardModifiers with : modifiers) {
                keypadKeys.append({key, with | keypad});
                keypadKeys.append({Qt::Key_6, shift | keypad});
            }
        }
        QTest::newRow("keypad") << keypadKeys;
        // Ctrl+N and F1 fall between steps here. Were Ctrl+N to begin a new game in the window,
        // its position and track would part from the twin's, which receives the same keys without
        // any shortcuts.
        QTest::newRow("shortcuts during play")
            << QList<Press>{{Qt::Key_N, ctrl},      {Qt::Key_Up, shift}, {Qt::Key_F1, none},
                            {Qt::Key_Right, shift}, {Qt::Key_N, ctrl},   {Qt::Key_Space, none}};
    }

    void gameKeysStayTheGames()
    {
        QFETCH(QList<Press>, presses);
        Rig twin;
        // The same draws as the window's game from here on.
        twin.random = random_;

        openWindow();
        showWindow();
        // Copied once the window is open but before either game starts, so that both starts work
        // from the same state as well as the same random draws.
        twin.state = window_->state();
        startGame();
        twin.game.StartGame();
        control("Command3")->setFocus();
        const maze::GameState& state = window_->state();
        const maze::Maze& maze = window_->maze();
        for (const Press& press : presses) {
            QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
            // The twin gets the press through the key map's own translation but past the window,
            // so what is compared is the routing of keys, not the map's values.
            twin.game.KeyCommand(ui::virtualKeyCode(press.key, press.modifiers),
                                 ui::shiftState(press.modifiers));
            const QString at = QKeySequence(press.key | press.modifiers).toString();
            // Comparing after each press stops the test at the first one where the games differ;
            // the key's name is given if the game is no longer running.
            QVERIFY2(window_->game().running(), qPrintable(at));
            QCOMPARE(maze.Heading, twin.maze.Heading);
            QCOMPARE(state.PosX, twin.state.PosX);
            QCOMPARE(state.PosY, twin.state.PosY);
            QCOMPARE(maze.TrackCount(), twin.maze.TrackCount());
            QCOMPARE(state.PointState, twin.state.PointState);
        }
        // Neither the Alt combinations nor the shortcuts may have moved the focus or left a menu
        // open.
        QCOMPARE(QApplication::focusWidget(), control("Command3"));
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // Shift+Left and the keypad's 4 are here because, during play, the game takes them too: the
    // first as a turn with a step, the second as a turn left.
    void arrowsAreTheMenusWhileATitleIsLit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier);
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier);
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier);
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier);
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier);
        QTest::newRow("keypad 4") << int(Qt::Key_4) << int(Qt::KeypadModifier);
    }

    // F10 lights the first title and Escape closes its menu with the title
    // still lit: the arrows move about the menus then, and neither turn nor
    // walk the player.
    void arrowsAreTheMenusWhileATitleIsLit()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        openWindow();
        showWindow();
        startGame();
        faceOpenSide();
        // Turned round twice: B(2) is lit, so that a turn forward, which
        // keeps the heading, still shows on the labels.
        window_->game().TurnCommand(maze::kBack, 0);
        // The second half turn restores the heading faceOpenSide left, while B(2) stays lit.
        window_->game().TurnCommand(maze::kBack, 0);
        control("Command3")->setFocus();
        const maze::Maze& maze = window_->maze();
        const char heading = maze.Heading;
        auto labelColours = [this] {
            QList<QColor> colours;
            for (int i = 0; i < 4; ++i) {
                colours << background(control(QStringLiteral("Label6(%1)").arg(i)));
            }
            return colours;
        };
        // Taken before the menu is touched, so that any turn made by the later key shows as a
        // change of colours even where the heading would be the same.
        const QList<QColor> lit = labelColours();
        auto* bar = window_->menuBar();
        auto* first = control<QMenu>("FILE");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_VERIFY(first->isVisible());
        QTest::keyClick(first, Qt::Key_Escape);
        QTRY_VERIFY(!first->isVisible());
        // The key below is sent to the focus widget, so these two checks make sure that it starts
        // out at the menu bar with a title lit.
        QCOMPARE(QApplication::focusWidget(), bar);
        QCOMPARE(bar->activeAction(), first->menuAction());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(maze.Heading, heading);
        QCOMPARE(maze.TrackCount(), 1);
        QCOMPARE(labelColours(), lit);
        // The title, or a neighbour the arrow moved to, is still lit, so the key did not simply
        // end the menu mode.
        QVERIFY(bar->activeAction() != nullptr);
    }
};

QTEST_MAIN(KeyRoutingTest)
#include "test_key_routing.moc"
