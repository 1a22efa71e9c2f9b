// The game on a real X server without a window manager, played with real key
// presses and mouse clicks sent through the server: the menus by mouse and by
// keyboard, the shortcuts, the message boxes, the About box, the help window
// and the keys that turn and step, each scenario checked against the position
// and heading the window shows.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "play/Game.h"
#include "play/Session.h"
#include "tests/display/XServer.h"
#include "tests/fakes/Services.h"
#include "ui/app/GameProgram.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/SplashWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr int kWaitMs = 10000;

// Input through the X server, as from a keyboard and a mouse.
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

bool pressKeys(const QString& keys)
{
    return xdotool({QStringLiteral("key"), keys});
}

bool clickAt(QPoint global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

// The splash has handed over and is destroyed.
bool splashGone()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::none_of(tops.begin(), tops.end(),
                        [](QWidget* top) { return qobject_cast<ui::SplashWindow*>(top) != nullptr; });
}

// The heading after a command (forward, back, left, right), by the heading
// before it.
char turned(char heading, int command)
{
    static const struct {
        char from;
        const char* to;
    } kTurns[] = {{'N', "NSWE"}, {'S', "SNEW"}, {'W', "WESN"}, {'E', "EWNS"}};
    for (const auto& turn : kTurns) {
        if (turn.from == heading) {
            return turn.to[command];
        }
    }
    return '?';
}

// The X key of a command index: forward, back, left, right.
QString arrowKey(int command)
{
    static const char* const keys[4] = {"Up", "Down", "Left", "Right"};
    return QString::fromLatin1(keys[command]);
}

}  // namespace

class KeyboardOnXTest : public QObject {
    Q_OBJECT

private:
    // The game as the program starts it, over a fresh store of settings: the
    // main window is built while the splash waits and shown at the hand-over.
    // No window manager makes it the active window, the game itself does when
    // the splash has gone.
    void openGame()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        program_ = std::make_unique<ui::GameProgram>(
            ui::GameProgram::Parts{.splashClock = &splashClock_,
                                   .storePath = dir_->filePath(QStringLiteral("TNV.ini"))});
        program_->start();
        QTRY_VERIFY_WITH_TIMEOUT(splashGone(), kWaitMs);
        window_ = program_->mainWindow();
        QVERIFY(window_ != nullptr);
        session_ = &program_->session();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QTRY_VERIFY_WITH_TIMEOUT(window_->isActiveWindow(), kWaitMs);
    }

    // Every message box is answered with Return once it has the keyboard, as
    // a player would; so is the About box, whose default button is OK.
    void answerDialogs()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isActiveWindow() || answering_) {
            return;
        }
        answering_ = true;
        if (qobject_cast<ui::SettingsDialog*>(dialog) != nullptr) {
            // Neither of its buttons answers Return: Tab to CANCEL, then Space.
            auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("Command1_1"));
            if (cancel != nullptr && cancel->hasFocus()) {
                ++settingsDialogs_;
                pressKeys(QStringLiteral("space"));
            } else {
                pressKeys(QStringLiteral("Tab"));
            }
            answering_ = false;
            return;
        }
        if (qobject_cast<ui::AboutBox*>(dialog) != nullptr) {
            ++aboutBoxes_;
        } else if (qobject_cast<QMessageBox*>(dialog) != nullptr) {
            ++messageBoxes_;
        }
        pressKeys(answer_);
        answering_ = false;
    }

    // Opens a menu of the menu bar and clicks one of its entries. A click that
    // reaches the menu before the server has mapped it is lost, as it would
    // be for a player: then the menu is opened and clicked again.
    void chooseFromMenu(const char* menuName, const char* entryName)
    {
        auto* menu = window_->findChild<QMenu*>(QString::fromLatin1(menuName));
        auto* entry = window_->findChild<QAction*>(QString::fromLatin1(entryName));
        QVERIFY(menu != nullptr && entry != nullptr);
        QMenuBar* bar = window_->menuBar();
        QSignalSpy chosen(entry, &QAction::triggered);
        for (int attempt = 0; attempt < 3 && chosen.isEmpty(); ++attempt) {
            if (!menu->isVisible()) {
                QVERIFY(clickAt(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center())));
                QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), kWaitMs);
                QVERIFY(QTest::qWaitForWindowExposed(menu));
            }
            QVERIFY(clickAt(menu->mapToGlobal(menu->actionGeometry(entry).center())));
            if (QTest::qWaitFor([&] { return !chosen.isEmpty(); }, 2000)) {
                break;
            }
        }
        QVERIFY2(!chosen.isEmpty(), entryName);
    }

    // The game has started and "GAME START !" is answered: the keyboard is
    // with the game again.
    void waitForTheStart(int boxesBefore)
    {
        QTRY_VERIFY_WITH_TIMEOUT(idleAndRunning() && messageBoxes_ >= boxesBefore + 2, kWaitMs);
        // The last box handed the keyboard to the game.
        QTRY_VERIFY_WITH_TIMEOUT(window_->isActiveWindow(), kWaitMs);
        QCOMPARE(shown("Label3(1)"), QStringLiteral("進行方向は E "));
        QCOMPARE(shown("Label8(0)"), QStringLiteral("1"));
        QCOMPARE(shown("Label8(1)"), QStringLiteral("1"));
    }

    QMenu* menu(const char* name) const { return window_->findChild<QMenu*>(QString::fromLatin1(name)); }
    QAction* entry(const char* name) const { return window_->findChild<QAction*>(QString::fromLatin1(name)); }

    QString shown(const char* name) const
    {
        const auto* label = window_->findChild<QLabel*>(QString::fromLatin1(name));
        return label != nullptr ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }

    bool idleAndRunning() const
    {
        return window_->game().running() && QApplication::activeModalWidget() == nullptr;
    }

    // A command whose new heading has no wall ahead, so that a step can follow.
    int openCommand() const
    {
        const maze::GameState& state = session_->state();
        const maze::Maze& maze = session_->maze();
        const int x = state.PosX, y = state.PosY;
        for (int command : {maze::kRight, maze::kLeft, maze::kBack, maze::kForward}) {
            const char heading = turned(maze.Heading, command);
            const bool wall = heading == 'N'   ? y == 1 || (maze.Wall[y - 1][x] & maze::kSouthWall) != 0
                              : heading == 'S' ? y == state.Yn || (maze.Wall[y][x] & maze::kSouthWall) != 0
                              : heading == 'W' ? x == 1 || (maze.Wall[y][x - 1] & maze::kEastWall) != 0
                                               : x == state.Xn || (maze.Wall[y][x] & maze::kEastWall) != 0;
            if (!wall) {
                return command;
            }
        }
        return maze::kForward;
    }

    // The steps of the scenarios, each with what the window must show after it.
    void startFromTheMenu()
    {
        const int before = messageBoxes_;
        chooseFromMenu("game", "START");
        waitForTheStart(before);
    }

    void startWithCtrlN()
    {
        const int before = messageBoxes_;
        QVERIFY(pressKeys(QStringLiteral("ctrl+n")));
        waitForTheStart(before);
    }

    // F10 opens the first menu; Right moves to ゲーム with its first entry
    // chosen, and Return starts the game.
    void startWithF10()
    {
        const int before = messageBoxes_;
        QVERIFY(pressKeys(QStringLiteral("F10")));
        QTRY_VERIFY_WITH_TIMEOUT(menu("FILE")->isVisible(), kWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(menu("FILE")));
        QVERIFY(pressKeys(QStringLiteral("Right")));
        QTRY_VERIFY_WITH_TIMEOUT(menu("game")->isVisible(), kWaitMs);
        QVERIFY(!menu("FILE")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(menu("game")->activeAction(), entry("START"), kWaitMs);
        QVERIFY(pressKeys(QStringLiteral("Return")));
        waitForTheStart(before);
        QVERIFY(!menu("game")->isVisible());
    }

    // 設定 is a command on the bar itself, two titles to the right.
    void settingsWithF10()
    {
        const int before = settingsDialogs_;
        QVERIFY(pressKeys(QStringLiteral("F10")));
        QTRY_VERIFY_WITH_TIMEOUT(menu("FILE")->isVisible(), kWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(menu("FILE")));
        QVERIFY(pressKeys(QStringLiteral("Right")));
        QTRY_VERIFY_WITH_TIMEOUT(menu("game")->isVisible(), kWaitMs);
        QVERIFY(pressKeys(QStringLiteral("Right")));
        QTRY_COMPARE_WITH_TIMEOUT(window_->menuBar()->activeAction(), entry("Set_Data"), kWaitMs);
        QVERIFY(pressKeys(QStringLiteral("Return")));
        QTRY_VERIFY_WITH_TIMEOUT(settingsDialogs_ == before + 1
                                     && QApplication::activeModalWidget() == nullptr,
                                 kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(window_->isActiveWindow(), kWaitMs);
    }

    // Escape closes the menu, a second one leaves the menu bar; the game keys
    // turn nothing in between.
    void menusLeftWithEscape()
    {
        const maze::Maze& maze = session_->maze();
        const char heading = maze.Heading;
        QVERIFY(pressKeys(QStringLiteral("F10")));
        QTRY_VERIFY_WITH_TIMEOUT(menu("FILE")->isVisible(), kWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(menu("FILE")));
        QVERIFY(pressKeys(QStringLiteral("Right")));
        QTRY_VERIFY_WITH_TIMEOUT(menu("game")->isVisible(), kWaitMs);
        QCOMPARE(maze.Heading, heading);
        QVERIFY(pressKeys(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!menu("game")->isVisible(), kWaitMs);
        // Where the style keeps the menu bar in hand, the arrows move along
        // its titles and still turn nothing.
        QVERIFY(pressKeys(QStringLiteral("Left")));
        QTest::qWait(200);
        QCOMPARE(maze.Heading, heading);
        QVERIFY(pressKeys(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->menuBar()->hasFocus(), kWaitMs);
        QVERIFY(window_->menuBar()->activeAction() == nullptr);
        QCOMPARE(maze.Heading, heading);
    }

    // Ctrl+Q asks first; Escape answers Cancel and the game goes on.
    void exitBoxCancelled()
    {
        const int before = messageBoxes_;
        answer_ = QStringLiteral("Escape");
        QVERIFY(pressKeys(QStringLiteral("ctrl+q")));
        QTRY_VERIFY_WITH_TIMEOUT(messageBoxes_ == before + 1 && idleAndRunning(), kWaitMs);
        answer_ = QStringLiteral("Return");
        QTRY_VERIFY_WITH_TIMEOUT(window_->isActiveWindow(), kWaitMs);
    }

    // F1 shows the contents; Escape closes the help window.
    void helpComesAndGoes()
    {
        QVERIFY(pressKeys(QStringLiteral("F1")));
        ui::HelpWindow* help = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (auto* window = qobject_cast<ui::HelpWindow*>(top); window && window->isVisible())
                        help = window;
                }
                return help != nullptr && help->isActiveWindow();
            }(),
            kWaitMs);
        QVERIFY(pressKeys(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!help->isVisible(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(window_->isActiveWindow(), kWaitMs);
        QVERIFY(idleAndRunning());
    }

    void turn() { turnWithArrow(false); }
    void turnAndStep() { turnWithArrow(true); }

    // An arrow towards an open side; with Shift the player steps there too.
    void turnWithArrow(bool stepToo)
    {
        const maze::GameState& state = session_->state();
        const maze::Maze& maze = session_->maze();
        const int command = openCommand();
        const char heading = turned(maze.Heading, command);
        const int x = state.PosX + (heading == 'E') - (heading == 'W');
        const int y = state.PosY + (heading == 'S') - (heading == 'N');
        const int track = maze.TrackCount() + (stepToo ? 1 : 0);
        QVERIFY(pressKeys((stepToo ? QStringLiteral("shift+") : QString()) + arrowKey(command)));
        QTRY_COMPARE_WITH_TIMEOUT(maze.TrackCount(), track, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(maze.Heading, heading, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(idleAndRunning(), kWaitMs);
        QCOMPARE(shown("Label3(1)"), QStringLiteral("進行方向は %1 ").arg(QLatin1Char(heading)));
        if (stepToo) {
            QCOMPARE(shown("Label8(0)"), QString::number(x));
            QCOMPARE(shown("Label8(1)"), QString::number(y));
        }
    }

    void stepWithSpace()
    {
        const maze::GameState& state = session_->state();
        const maze::Maze& maze = session_->maze();
        const char heading = maze.Heading;
        const int x = state.PosX + (heading == 'E') - (heading == 'W');
        const int y = state.PosY + (heading == 'S') - (heading == 'N');
        const int track = maze.TrackCount() + 1;
        QVERIFY(pressKeys(QStringLiteral("space")));
        QTRY_COMPARE_WITH_TIMEOUT(maze.TrackCount(), track, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(idleAndRunning(), kWaitMs);
        QCOMPARE(int(state.PosX), x);
        QCOMPARE(int(state.PosY), y);
        QCOMPARE(shown("Label8(0)"), QString::number(x));
        QCOMPARE(shown("Label8(1)"), QString::number(y));
        QCOMPARE(shown("Label3(1)"), QStringLiteral("進行方向は %1 ").arg(QLatin1Char(heading)));
    }

    void aboutBox()
    {
        const int before = aboutBoxes_;
        chooseFromMenu("help", "Info");
        QTRY_VERIFY_WITH_TIMEOUT(aboutBoxes_ == before + 1 && idleAndRunning(), kWaitMs);
        // The keyboard is back with the game.
        QTRY_VERIFY_WITH_TIMEOUT(window_->isActiveWindow(), kWaitMs);
    }

    // The steps by the names the scenarios give them.
    struct Step {
        const char* name;
        void (KeyboardOnXTest::*play)();
    };
    static constexpr Step kSteps[] = {
        {"start", &KeyboardOnXTest::startFromTheMenu},
        {"ctrl+n", &KeyboardOnXTest::startWithCtrlN},
        {"F10 to start", &KeyboardOnXTest::startWithF10},
        {"F10 to the settings", &KeyboardOnXTest::settingsWithF10},
        {"F10 and Escape", &KeyboardOnXTest::menusLeftWithEscape},
        {"exit box cancelled", &KeyboardOnXTest::exitBoxCancelled},
        {"help", &KeyboardOnXTest::helpComesAndGoes},
        {"turn", &KeyboardOnXTest::turn},
        {"shift-turn", &KeyboardOnXTest::turnAndStep},
        {"step", &KeyboardOnXTest::stepWithSpace},
        {"about", &KeyboardOnXTest::aboutBox},
    };

    void play(const QString& step)
    {
        for (const Step& known : kSteps) {
            if (step == QLatin1String(known.name)) {
                (this->*known.play)();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }

    std::unique_ptr<QTemporaryDir> dir_;
    // A second a reading, so that the splash waits no longer than a few of
    // its readings.
    maze::testing::SteppingClock splashClock_{1000, 1};
    // The game's own parts, its help viewer on the help of this build.
    std::unique_ptr<ui::GameProgram> program_;
    maze::Session* session_ = nullptr;
    ui::MainWindow* window_ = nullptr;
    QTimer answerer_;
    bool answering_ = false;
    QString answer_ = QStringLiteral("Return");
    int messageBoxes_ = 0;
    int aboutBoxes_ = 0;
    int settingsDialogs_ = 0;

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is needed to send keys through the X server");
        answerer_.setInterval(50);
        connect(&answerer_, &QTimer::timeout, this, &KeyboardOnXTest::answerDialogs);
        answerer_.start();
    }

    void cleanup()
    {
        window_ = nullptr;
        session_ = nullptr;
        program_.reset();
        dir_.reset();
        messageBoxes_ = aboutBoxes_ = settingsDialogs_ = 0;
    }

    // Each row plays a game from its start; later keyboard scenarios go here.
    void keyScenarios_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("turn and step around the About box")
            << QStringList{"start", "turn", "step", "about", "turn", "step"};
        QTest::newRow("Shift with an arrow turns and steps at once")
            << QStringList{"start", "shift-turn", "about", "shift-turn"};
        QTest::newRow("Ctrl+N starts, the help window comes and goes")
            << QStringList{"ctrl+n", "turn", "help", "turn", "step", "help", "shift-turn"};
        QTest::newRow("F10 starts, the menus are left with Escape")
            << QStringList{"F10 to start", "turn", "F10 and Escape", "turn", "step"};
        QTest::newRow("F10 reaches the settings, Ctrl+N starts")
            << QStringList{"F10 to the settings", "ctrl+n", "turn", "step"};
        QTest::newRow("the exit box answered Cancel")
            << QStringList{"start", "exit box cancelled", "turn", "step", "exit box cancelled", "shift-turn"};
    }

    void keyScenarios()
    {
        QFETCH(QStringList, steps);
        openGame();
        if (QTest::currentTestFailed()) {
            return;
        }
        for (const QString& step : steps) {
            play(step);
            if (QTest::currentTestFailed()) {
                qWarning("failed at the step \"%s\"", qPrintable(step));
                return;
            }
        }
    }
};

int main(int argc, char* argv[])
{
    maze::testing::XServer server;
    if (!server.startForTests()) {
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    KeyboardOnXTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_keyboard.moc"
