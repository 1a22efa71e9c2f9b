// The main window with its real widgets: the layout, the menus, the printed
// panels, the map panel, the exit command, the routing of keys and mouse
// presses, and a whole game played with the keyboard.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "model/Dumps.h"
#include "model/Random.h"
#include "play/Game.h"
#include "ui/HelpService.h"
#include "ui/KeyMap.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"
#include "ui/MapPanel.h"
#include "ui/PrintPanel.h"
#include "ui/SettingsStore.h"
#include "tests/ui/UiFakes.h"

namespace {

using ui::testing::FakeBoxes;
using ui::testing::FakeClock;

// Runs the real main window over fake boxes, help, clock and event pump, so that whole games play
// without waiting and their side effects can be counted. A test opens the window over a settings
// file in a temporary directory, shows it if it needs focus or painting, starts a game and then
// compares widgets, game state, stored settings and recorded calls. The window, the store and the
// directory are made anew for a test and torn down in that order. Some tests hook into the pump to
// act in the middle of a maze build or a replay.
struct HelpCall {
    QWidget* owner;
    QString file;
    ui::HelpCommand command;
    QString keyword;
};

// Records the requests instead of opening a help viewer; init() assigns a new one so that calls do
// not carry over between tests.
class FakeHelp : public ui::HelpService {
public:
    void winHelp(QWidget* owner, const QString& file, ui::HelpCommand command,
                 const QString& keyword) override
    {
        calls.push_back({owner, file, command, keyword});
    }
    std::vector<HelpCall> calls;
};

// Waiting costs no real time: a sleep moves the fake clock on.
class FastPump : public maze::EventPump {
public:
    explicit FastPump(FakeClock& clock) : clock_(clock) {}
    void processEvents() override
    {
        // Lets a test act while long work is under way, such as choosing the exit command during a
        // maze build.
        if (onProcess) {
            onProcess();
        }
    }
    void sleep(double seconds) override
    {
        // The clock and the counter move before the hook runs, so a hook already finds its own
        // pause counted.
        clock_.now += seconds;
        ++sleeps;
        if (onSleep) {
            onSleep();
        }
    }
    // Holding a frame moves no clock and is counted apart, which keeps sleeps a pure count of the
    // pauses.
    void holdFrame(double) override { ++holds; }
    std::function<void()> onProcess;
    std::function<void()> onSleep;
    int sleeps = 0;
    int holds = 0;

private:
    // Held by reference, so the clock has to outlive the pump.
    FakeClock& clock_;
};

// Reads the colour the palette holds, not what is painted; whether it is painted at all depends on
// autoFillBackground.
QColor background(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

// The platform style decides this colour, so tests compare with the palette instead of a fixed
// value.
QColor systemBackground() { return QApplication::palette().color(QPalette::Active, QPalette::Window); }

QColor systemText() { return QApplication::palette().color(QPalette::Active, QPalette::WindowText); }

// The arrow key whose turn from the heading faces the direction code.
Qt::Key turnTowards(char heading, int code)
{
    // The position in this array is the turn index that TurnHeading takes: 0 ahead, 1 back, 2
    // left, 3 right. Facing 'E' with code 1 (south) matches at index 3 and gives the right arrow.
    // Reordering the keys would send the walk the wrong way.
    constexpr Qt::Key keys[4] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    for (int index = 0; index < 4; ++index) {
        if (maze::Game::TurnHeading(heading, index) == code) {
            return keys[index];
        }
    }
    // Reached when no turn yields the code, as with a code outside 0 to 3.
    return Qt::Key_unknown;
}

// The heading code (0 N, 1 S, 2 W, 3 E) from one cell to its neighbour.
int directionCode(int fromX, int fromY, int toX, int toY)
{
    // Rows are numbered from north to south, so a smaller y is north. The rows are compared first,
    // which is enough for neighbours; (1,1) to (1,2) gives 1. Two equal cells would come out as 3.
    if (toY < fromY) {
        return 0;
    }
    if (toY > fromY) {
        return 1;
    }
    return toX < fromX ? 2 : 3;
}

// Column and row, both counted from 1. The maze grids are indexed the other way round, row first.
struct Cell {
    int x;
    int y;
};

// The route from the entrance to the exit, read from the depth grid.
std::vector<Cell> route(const maze::GameState& state, const maze::Maze& maze)
{
    std::vector<Cell> cells;
    // Looks for depth 1, then 2, and so on, and appends the cell that holds it. There is no upper
    // bound: the first depth found nowhere ends the search, so a grid without a 1 gives an empty
    // route.
    for (int depth = 1;; ++depth) {
        bool found = false;
        // Testing found in both loops leaves them at the first hit. If a depth stood in two cells,
        // the one in the upper row, or further left in the same row, would be taken.
        for (int y = 1; y <= state.Yn && !found; ++y) {
            for (int x = 1; x <= state.Xn && !found; ++x) {
                if (maze.Cell[y][x] == depth) {
                    cells.push_back({x, y});
                    found = true;
                }
            }
        }
        if (!found) {
            return cells;
        }
    }
}

}  // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each test row,
// and takes the rows from the slot of the same name ending in _data. The helpers stay outside the
// slots section so that they are not run as tests.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // A fresh window over a store that holds the given settings.
    void openWindow(const QList<QPair<QString, QString>>& settings = {})
    {
        // Needs the directory that init() has made. The settings are written before the window is
        // built, because the window shows the stored size and colour without any further call.
        store_ = std::make_unique<ui::SettingsStore>(dir_->filePath(QStringLiteral("TNV.ini")));
        for (const auto& [key, value] : settings) {
            store_->write(key, value);
        }
        window_ = std::make_unique<ui::MainWindow>(*store_, help_, boxes_, clock_, pump_, random_);
        // Replaces the real end of the program with a counter, so the test process lives on and
        // can check that the end was asked for exactly once.
        window_->setEndProgram([this] { ++ends_; });
    }

    void showWindow()
    {
        window_->show();
        // Key events are sent to QApplication::focusWidget(), which is null until a window of the
        // program is active. A failed check in a helper like this one leaves the helper only; the
        // calling test goes on.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // A running game: the maze built and "GAME START !" answered.
    void startGame()
    {
        // The trigger returns after the maze is built and the start box answered, so the checks
        // can follow without waiting.
        action("START")->trigger();
        QVERIFY(window_->game().running());
        QVERIFY(window_->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        // Finds a child by type and name together, so a right name with the wrong type also counts
        // as missing.
        T* found = window_->findChild<T*>(name);
        if (found == nullptr) {
            // Stops the whole test program with the name instead of letting a null pointer crash
            // later.
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }
    QAction* action(const char* name) const { return control<QAction>(QString::fromLatin1(name)); }
    QLabel* label(const char* name) const { return control<QLabel>(QString::fromLatin1(name)); }

    // Faces a neighbour that the wall grid leaves open from cell (1, 1).
    void faceOpenSide()
    {
        const maze::Maze& maze = window_->maze();
        // A new game faces east, and a cleared bit in the wall grid means an open side. When east
        // is closed, south is tried; the caption check below fails if that is no passage either.
        const bool eastOpen = (maze.Wall[1][1] & maze::kEastWall) == 0;
        if (!eastOpen) {
            window_->game().TurnCommand(3, 0);  // right of east is south
        }
        QCOMPARE(label("Label3(0)")->text(), QStringLiteral("通路"));
    }

    // Walks the route with Shift and the arrow keys sent where the keyboard
    // focus is, and turns east at the exit cell.
    void walkToOpenExit()
    {
        const maze::GameState& state = window_->state();
        const maze::Maze& maze = window_->maze();
        const std::vector<Cell> cells = route(state, maze);
        // The entrance and the exit lie in opposite corners, so the shortest possible route has Xn
        // + Yn - 1 cells, 10 for a 5 x 6 maze. An empty or broken route is caught here, before the
        // loop could pass without a step.
        QVERIFY(cells.size() >= std::size_t(state.Xn + state.Yn - 1));
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const int code = directionCode(cells[i - 1].x, cells[i - 1].y, cells[i].x, cells[i].y);
            // Shift makes the arrow turn and step at once. The key depends on the heading of the
            // moment, which is read anew in each pass through the reference to the maze.
            QTest::keyClick(QApplication::focusWidget(), turnTowards(maze.Heading, code),
                            Qt::ShiftModifier);
            // Compared after every step, so a failure points at the first cell that went wrong.
            QCOMPARE(state.PosX, cells[i].x);
            QCOMPARE(state.PosY, cells[i].y);
        }
        // The exit lies to the east. Without Shift the key only turns, and no key is sent when the
        // last step already went that way.
        if (maze.Heading != 'E') {
            QTest::keyClick(QApplication::focusWidget(), turnTowards(maze.Heading, 3));
        }
        QCOMPARE(label("Label3(0)")->text(), QStringLiteral("EXIT"));
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ui::SettingsStore> store_;
    FakeBoxes boxes_;
    FakeHelp help_;
    FakeClock clock_;
    // Built from clock_, so it must stay declared after it.
    FastPump pump_{clock_};
    // A fixed seed makes runs repeatable. init() does not reseed it, so tests must read the walls
    // from the grid and not expect a certain maze.
    maze::SeededRandom random_{20240613};
    int ends_ = 0;
    // Declared last and therefore destroyed first, while the store, the fakes and the pump it was
    // built with still exist.
    std::unique_ptr<ui::MainWindow> window_;

private slots:
    void initTestCase() { ui::installFontSubstitutions(); }

    void init()
    {
        // A new directory for each test, so no settings file is left over from the one before.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        boxes_ = FakeBoxes{};
        help_ = FakeHelp{};
        clock_.now = 10 * 3600 + 0.25;
        // Hooks may hold references to local variables of the test that set them, so they must be
        // gone before the next test runs.
        pump_.onProcess = nullptr;
        pump_.onSleep = nullptr;
        pump_.sleeps = 0;
        ends_ = 0;
    }

    void cleanup()
    {
        // The window goes first because closing it can write to the store, and the directory last
        // because the store's file lies in it.
        window_.reset();
        store_.reset();
        dir_.reset();
    }

    // The layout was designed at 12 twips to the pixel.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QColor>("colour");
        // An invalid colour marks a row whose background is not compared.
        const QColor none;
        QTest::newRow("map") << "Picture1" << QRect(279, 21, 352, 352) << none;
        QTest::newRow("map frame") << "Shape1" << QRect(276, 18, 359, 359) << none;
        QTest::newRow("clock frame") << "Shape5" << QRect(318, 54, 291, 151) << none;
        QTest::newRow("clock caption") << "Label4(0)" << QRect(357, 66, 216, 56) << QColor(128, 255, 128);
        QTest::newRow("EXIT") << "Label1(1)" << QRect(639, 360, 41, 16) << QColor(0, 192, 192);
        // The negative top is intended: the label begins six pixels above the client area.
        QTest::newRow("N above the client area") << "Label2(0)" << QRect(438, -6, 36, 26) << QColor(192, 192, 192);
        QTest::newRow("L(4)") << "Label6(2)" << QRect(12, 336, 56, 26) << QColor(0, 192, 192);
        QTest::newRow("step button") << "Command3" << QRect(54, 414, 128, 31) << none;
        QTest::newRow("position panel") << "Picture4" << QRect(69, 315, 96, 65) << QColor(255, 255, 0);
        // The position counts from the parent, here the position panel, not from the window.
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
            // Without this flag a plain widget does not paint its palette background, so the
            // colour comparison alone would not show that it is visible.
            QVERIFY(widget->autoFillBackground());
            QCOMPARE(background(widget), colour);
        }
    }

    void windowIsFixedAndWithoutButtons()
    {
        openWindow();
        showWindow();
        QCOMPARE(window_->windowTitle(), QStringLiteral("迷路"));
        QCOMPARE(window_->centralWidget()->size(), QSize(683, 474));
        // Equal limits are what keeps the user from resizing the window.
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
        // An entry without a menu runs its command at once instead of opening a list.
        QCOMPARE(action("Set_Data")->menu(), nullptr);

        QStringList fileItems;
        for (QAction* item : control<QMenu>("FILE")->actions()) {
            fileItems << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        QCOMPARE(fileItems, (QStringList{"データの読み込み", "データの保存", "-", "終了"}));
        QStringList helpItems;
        for (QAction* item : control<QMenu>("help")->actions()) {
            helpItems << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        QCOMPARE(helpItems, (QStringList{"目次", "キーワードで検索", "-", "HELPについて", "情報"}));

        // Before the first game there is nothing to pause, load or save, so just the start, the
        // settings, the exit and the help entries can be used.
        QVERIFY(action("START")->isEnabled());
        QVERIFY(!action("Pause")->isEnabled());
        QVERIFY(action("Set_Data")->isEnabled());
        QVERIFY(!action("ReadData")->isEnabled());
        QVERIFY(!action("SaveData")->isEnabled());
        for (const char* name : {"FIN", "Index", "Key_Search", "About_Help", "Info"}) {
            QVERIFY2(action(name)->isEnabled(), name);
        }
    }

    void controlsAtStart()
    {
        openWindow();
        // The window is not shown in this test, so isVisible() would be false for all its
        // controls; isHidden() tells which were hidden on purpose.
        for (const char* name : {"Picture1", "Label3(1)", "Label4(1)"}) {
            QVERIFY2(control(QString::fromLatin1(name))->isHidden(), name);
        }
        for (int i = 0; i < 8; ++i) {
            QVERIFY(control(QStringLiteral("Image1(%1)").arg(i))->isHidden());
        }
        for (int i = 0; i < 4; ++i) {
            QWidget* marker = control(QStringLiteral("Image2(%1)").arg(i));
            QVERIFY(marker->isHidden());
            // As children of the map, the markers are placed in map coordinates and disappear
            // together with it.
            QCOMPARE(marker->parentWidget(), control("Picture1"));
        }
        QVERIFY(label("Label3(0)")->text().isEmpty());
        QVERIFY(label("Label8(0)")->text().isEmpty());
        QVERIFY(window_->picture5Panel().lines().isEmpty());
        QVERIFY(!control<QTimer>("Timer1")->isActive());
        QCOMPARE(control<QTimer>("Timer1")->interval(), 100);
        // The same place as the EXIT label has in the geometry rows.
        QCOMPARE(window_->state().ExitLeft, 639);
        QCOMPARE(window_->state().ExitTop, 360);
        // ApplyColor has created the settings dialog, hidden.
        QVERIFY(window_->settingsDialog() != nullptr);
        QVERIFY(!window_->settingsDialog()->isVisible());
    }

    void viewPicturesStacked()
    {
        openWindow();
        const QLabel* title = label("Label3(2)");
        const QWidget* first = control("Image1(0)");
        QCOMPARE(first->y(), 51);  // the designed top of Image1(0)
        QCOMPARE(first->size(), QSize(200, 200));
        for (int i = 1; i < 8; ++i) {
            QCOMPARE(control(QStringLiteral("Image1(%1)").arg(i))->geometry(), first->geometry());
        }
        // Centred under the title, which has taken the width of its caption.
        const double titleCentre = title->x() + title->width() / 2.0;
        // Positions are whole pixels, so an odd title width cannot share its centre with a picture
        // 200 wide. A title at 100 with width 81 has its centre at 140.5, and the picture can only
        // reach 140 or 141, half a pixel off.
        QVERIFY(qAbs(first->x() + first->width() / 2.0 - titleCentre) <= 0.5);
        QVERIFY(title->width() < 200);
    }

    void sizeLabelsShowStoredSize_data()
    {
        QTest::addColumn<QString>("xn");
        QTest::addColumn<QString>("yn");
        QTest::addColumn<QString>("shownX");
        QTest::addColumn<QString>("shownY");
        // Null strings mean that nothing is written to the store, and the window falls back to 8 x
        // 8.
        QTest::newRow("nothing stored") << QString() << QString() << "8" << "8";
        QTest::newRow("12 x 7") << "12" << "7" << "12" << "7";
        QTest::newRow("60 x 5") << "60" << "5" << "60" << "5";
    }

    void sizeLabelsShowStoredSize()
    {
        QFETCH(QString, xn);
        QFETCH(QString, yn);
        QFETCH(QString, shownX);
        QFETCH(QString, shownY);
        QList<QPair<QString, QString>> settings;
        // Tests for null and not for empty, since null is the mark for a row without settings.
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
        QTest::newRow("SYSTEM") << "0" << systemBackground() << QColor(Qt::black);
        // The text colour follows the background: black on black could not be read, so this row
        // expects white.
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
        QCOMPARE(label("Label1(0)")->palette().color(QPalette::WindowText), startText);
        // Panels with a background of their own keep it.
        QCOMPARE(background(control("Picture1")), systemBackground());
        QCOMPARE(background(control("Picture5")), QColor(255, 255, 0));
    }

    void dumps_data()
    {
        QTest::addColumn<bool>("walls");
        QTest::addColumn<QList<int>>("row");
        QTest::addColumn<QString>("line");
        // A depth is printed as a space and three places, and a minus sign uses up one of them: 1
        // becomes " 001" and -2 becomes " -02".
        QTest::newRow("depths with a closed cell") << false << QList<int>{1, -2, 0, 15}
                                                   << " 001 -02 000 015";
        // A larger number widens its column instead of being cut; the space in front still parts
        // it from its neighbour.
        QTest::newRow("a depth of four digits") << false << QList<int>{999, 1000} << " 999 1000";
        QTest::newRow("walls") << true << QList<int>{3, 0, 2} << " 03 00 02";
    }

    void dumps()
    {
        QFETCH(bool, walls);
        QFETCH(QList<int>, row);
        QFETCH(QString, line);
        openWindow();
        maze::GameState& state = window_->state();
        maze::Maze& maze = window_->maze();
        // The grids are filled by hand without a game, so the size in the state must match the
        // row: the dump prints Xn columns and Yn rows.
        state.Xn = static_cast<std::int16_t>(row.size());
        state.Yn = 2;
        // Grid columns count from 1 and the list from 0, hence x - 1.
        for (int x = 1; x <= row.size(); ++x) {
            if (walls) {
                maze.Wall[1][x] = static_cast<std::uint8_t>(row[x - 1]);
                maze.Wall[2][x] = 1;
            } else {
                maze.Cell[1][x] = static_cast<std::int16_t>(row[x - 1]);
                maze.Cell[2][x] = 7;
            }
        }
        ui::PrintPanel& panel = walls ? window_->picture3Panel() : window_->picture2Panel();
        // The comparison below has no room for this line, so it proves that a dump clears the
        // panel first.
        panel.print("left over from the last game");
        if (walls) {
            maze::DumpWalls(state, maze, window_->picture3());
        } else {
            maze::DumpDepths(state, maze, window_->picture2());
        }
        const QString second = walls ? QStringLiteral(" 01").repeated(row.size())
                                     : QStringLiteral(" 007").repeated(row.size());
        QCOMPARE(panel.lines(), (QStringList{line, second}));
        QCOMPARE(panel.accessibleDescription(), line + QLatin1Char('\n') + second);
    }

    // Each entry prints one statement; a trailing "|" keeps the print
    // position on the line and "<clear>" clears the panel.
    void printingRule_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QStringList>("lines");
        // The spaces add up where pieces are joined: "X= " and " 3" give "X=  3". The last
        // statement has no bar and ends the line.
        QTest::newRow("announcement") << QStringList{"第２のチェックポイントは", "X= |", " 3|", ": Y= |", " 12|", "です。"}
                                      << QStringList{"第２のチェックポイントは", "X=  3: Y=  12です。"};
        QTest::newRow("CR LF inside a text") << QStringList{"脱出成功です。\r\n今、軌跡を描いています。"}
                                             << QStringList{"脱出成功です。", "今、軌跡を描いています。"};
        // The CR LF ends one line and the end of the statement another, so an empty line stands
        // between a and b.
        QTest::newRow("CR LF at the end") << QStringList{"a\r\n", "b"} << QStringList{"a", "", "b"};
        QTest::newRow("an empty statement") << QStringList{"", "x"} << QStringList{"", "x"};
        QTest::newRow("staying on the last line") << QStringList{"a", "b|"} << QStringList{"a", "b"};
        // Clearing also drops the held print position; otherwise "new" would be joined to "older".
        QTest::newRow("clear starts afresh") << QStringList{"old", "older|", "<clear>", "new"}
                                             << QStringList{"new"};
    }

    void printingRule()
    {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, lines);
        openWindow();
        maze::TextPanel& panel = window_->picture5();
        // Taken by value, because the mark at the end is cut off the copy.
        for (QString statement : statements) {
            if (statement == QStringLiteral("<clear>")) {
                panel.clear();
                continue;
            }
            const bool stay = statement.endsWith(QLatin1Char('|'));
            if (stay) {
                statement.chop(1);
            }
            panel.print(statement.toStdString(), stay);
        }
        QCOMPARE(window_->picture5Panel().lines(), lines);
        QCOMPARE(window_->picture5Panel().accessibleDescription(), lines.join(QLatin1Char('\n')));
    }

    void printedTextIsDrawnAndCleared()
    {
        openWindow();
        showWindow();
        ui::PrintPanel& panel = window_->picture5Panel();
        // Counts dark pixels in a picture of the panel and leaves out four pixels at each edge, so
        // that the frame is not taken for text. The yellow background has a lightness of 127 and
        // stays above the limit of 100.
        auto inkPixels = [&panel] {
            const QImage image = panel.grab().toImage();
            int count = 0;
            for (int y = 4; y < image.height() - 4; ++y) {
                for (int x = 4; x < image.width() - 4; ++x) {
                    count += QColor(image.pixel(x, y)).lightness() < 100 ? 1 : 0;
                }
            }
            return count;
        };
        QCOMPARE(inkPixels(), 0);
        panel.print("全てのチェックポイントはクリア");
        panel.print("しました。出口は開かれました。");
        // A loose lower limit, since the exact count depends on the font.
        QVERIFY(inkPixels() > 100);
        panel.clear();
        QCOMPARE(inkPixels(), 0);
    }

    void exitOkWritesOnceAndEnds()
    {
        openWindow();
        // Changed after the window was opened, so a stored 20 can only come from the write at the
        // exit.
        window_->state().Xn = 20;
        action("FIN")->trigger();
        QCOMPARE(boxes_.shown.size(), std::size_t{1});
        QCOMPARE(boxes_.shown[0].kind, maze::BoxKind::InformationOkCancel);
        QCOMPARE(boxes_.shown[0].text, QStringLiteral("迷路を終了します。"));
        QCOMPARE(ends_, 1);
        QCOMPARE(store_->read(QStringLiteral("Xn"), QString()), QStringLiteral("20"));
        // The test never set this value; the exit writes the default too.
        QCOMPARE(store_->read(QStringLiteral("PointKazu"), QString()), QStringLiteral("3"));
        // A close after the exit command writes nothing more.
        window_->state().Xn = 30;
        // Xn is 30 by now, so a second write would replace the stored 20.
        window_->close();
        QCOMPARE(store_->read(QStringLiteral("Xn"), QString()), QStringLiteral("20"));
        QCOMPARE(ends_, 1);
    }

    void exitDuringMazeBuildEndsTheGameAtOnce()
    {
        openWindow();
        bool asked = false;
        // The build calls processEvents() while it works, and the exit command is chosen from
        // there. The flag is set before the trigger, so the hook cannot ask a second time if
        // events are processed again.
        pump_.onProcess = [this, &asked] {
            if (!asked) {
                asked = true;
                action("FIN")->trigger();
            }
        };
        // Returns once the build has been given up, so the checks need no waiting.
        action("START")->trigger();
        QVERIFY(asked);
        QCOMPARE(ends_, 1);
        QCOMPARE(store_->read(QStringLiteral("Xn"), QString()), QStringLiteral("8"));
        // The abandoned build went no further: no dump, no announcement, no clock.
        QCOMPARE(boxes_.texts(), QStringList{"迷路を終了します。"});
        QVERIFY(window_->picture2Panel().lines().isEmpty());
        QVERIFY(!control<QTimer>("Timer1")->isActive());
    }

    void exitCancelChangesNothing()
    {
        openWindow();
        startGame();
        const std::size_t before = boxes_.shown.size();
        // Set after the game has started, so that the refusal meets the exit question and not the
        // start box.
        boxes_.answers = {false};
        action("FIN")->trigger();
        QCOMPARE(boxes_.shown.size(), before + 1);
        QCOMPARE(ends_, 0);
        QVERIFY(window_->game().running());
        QVERIFY(control<QTimer>("Timer1")->isActive());
        // The fallback text tells a key that was never written from one stored as empty.
        QCOMPARE(store_->read(QStringLiteral("Xn"), QStringLiteral("absent")), QStringLiteral("absent"));
    }

    void closeWritesSettings()
    {
        openWindow({{"Xn", "12"}});
        showWindow();
        // One value comes from the store and the other from the running state; closing has to
        // write both.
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
        // Must be queued before the command, because the modal dialog holds trigger() until it is
        // closed. The timer fires inside the dialog's own event loop and rejects it; without it
        // the test would hang.
        QTimer::singleShot(0, this, [&closed] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                closed = true;
                dialog->reject();
            }
        });
        action("Set_Data")->trigger();
        QVERIFY(closed);
        // The dialog made at start is discarded after use, so code that asks for it must expect
        // null.
        QCOMPARE(window_->settingsDialog(), nullptr);
        // The state was changed behind the labels, which still showed 8. They are refreshed even
        // though the dialog was rejected.
        QCOMPARE(label("Label3(7)")->text(), QStringLiteral("12"));
        QCOMPARE(label("Label3(8)")->text(), QStringLiteral("7"));
    }

    void helpCommands_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("command");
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
        // No keyword is passed, not even for the keyword search.
        QVERIFY(help_.calls[0].keyword.isEmpty());
    }

    void mapKeepsItsDrawing()
    {
        openWindow();
        showWindow();
        ui::MapPanel& map = window_->picture1Panel();
        map.clear();
        // Runs along row 20 from column 10 to 59, so the probe at (30, 20) lies on it and (30, 21)
        // just below.
        map.drawLine(10, 20, 60, 20, maze::Ink::Pen);
        window_->setPicture1Visible(true);
        QCOMPARE(map.grab().toImage().pixelColor(30, 20), systemText());
        window_->setPicture1Visible(false);
        // Lets the hiding take effect before the map is shown again; the line must come back
        // without being drawn anew.
        QCoreApplication::processEvents();
        window_->setPicture1Visible(true);
        QCOMPARE(map.grab().toImage().pixelColor(30, 20), systemText());
        QCOMPARE(map.grab().toImage().pixelColor(30, 21), systemBackground());

        // Shrinking keeps the top-left corner and what is drawn there.
        const QPoint corner = map.pos();
        window_->resizePicture1(200, 120);
        QCOMPARE(map.geometry(), QRect(corner, QSize(200, 120)));
        // Reads the stored image directly, where the checks above looked at the painted widget.
        QCOMPARE(map.image().pixelColor(30, 20), systemText());
        window_->restorePicture1Size();
        QCOMPARE(map.geometry(), QRect(corner, QSize(352, 352)));
    }

    void mapIsAboveTheClock()
    {
        openWindow();
        showWindow();
        window_->setLabel4Caption(1, "00:00:00");
        window_->setLabel4Visible(1, true);
        window_->setPicture1Visible(true);
        QWidget* client = window_->centralWidget();
        const QPoint inClock = control("Label4(0)")->geometry().center();
        // childAt() gives the topmost visible child at a point. The centre of the clock caption
        // lies within the map, so the answer shows which of the two is in front.
        QCOMPARE(client->childAt(inClock), control("Picture1"));
    }

    // Lines cover their first pixel and not their last; half pixels fall in
    // the pixel whose centre they are.
    void drawLinePixels_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<bool>("dotted");
        QTest::addColumn<QList<QPoint>>("pixels");
        QTest::newRow("east") << QLineF(2, 5, 6, 5) << false
                              << QList<QPoint>{{2, 5}, {3, 5}, {4, 5}, {5, 5}};
        // Drawn upwards from row 6, which is covered, to row 2, which is not.
        QTest::newRow("north") << QLineF(3, 6, 3, 2) << false
                               << QList<QPoint>{{3, 3}, {3, 4}, {3, 5}, {3, 6}};
        QTest::newRow("west") << QLineF(4, 1, 1, 1) << false << QList<QPoint>{{2, 1}, {3, 1}, {4, 1}};
        // Halves are rounded down: from 1.5 to 4.5 the columns 1, 2 and 3 are covered, and 2.5
        // gives row 2.
        QTest::newRow("half pixels") << QLineF(1.5, 2.5, 4.5, 2.5) << false
                                     << QList<QPoint>{{1, 2}, {2, 2}, {3, 2}};
        QTest::newRow("no length") << QLineF(4, 4, 4, 4) << false << QList<QPoint>{};
        QTest::newRow("diagonal") << QLineF(0, 0, 3, 3) << false << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
        // Dots fall on every third pixel, counted from the start of the line.
        QTest::newRow("dotted") << QLineF(0, 7, 9, 7) << true << QList<QPoint>{{0, 7}, {3, 7}, {6, 7}};
        // The panel is ten pixels wide, so columns 10 and 11 are cut off without harm to the rest.
        QTest::newRow("off the panel") << QLineF(7, 8, 12, 8) << false
                                       << QList<QPoint>{{7, 8}, {8, 8}, {9, 8}};
    }

    void drawLinePixels()
    {
        QFETCH(QLineF, line);
        QFETCH(bool, dotted);
        QFETCH(QList<QPoint>, pixels);
        // The panel needs neither a parent nor to be shown, because the test reads its stored
        // image.
        ui::MapPanel map(nullptr);
        map.resize(10, 10);
        map.clear();
        map.setLineStyle(dotted ? maze::LineStyle::Dotted : maze::LineStyle::Solid);
        map.setLineWidth(1);
        map.drawLine(line.x1(), line.y1(), line.x2(), line.y2(), maze::Ink::Pen);
        QList<QPoint> drawn;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (map.image().pixelColor(x, y) != map.backgroundColour()) {
                    drawn.append(QPoint(x, y));
                }
            }
        }
        // The scan above goes row by row, so the expected pixels are put in the same order: first
        // by y, then by x.
        std::sort(pixels.begin(), pixels.end(), [](QPoint a, QPoint b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
        QCOMPARE(drawn, pixels);
    }

    void eraserRemovesAWall()
    {
        ui::MapPanel map(nullptr);
        map.resize(10, 10);
        map.clear();
        map.drawLine(0, 4, 10, 4, maze::Ink::Pen);
        // The eraser follows the same rule as the pen and leaves out its last pixel: columns 3 to
        // 5 are cleared and 6 keeps the wall.
        map.drawLine(3, 4, 6, 4, maze::Ink::Eraser);
        QCOMPARE(map.image().pixelColor(2, 4), map.penColour());
        for (int x = 3; x < 6; ++x) {
            QCOMPARE(map.image().pixelColor(x, 4), map.backgroundColour());
        }
        QCOMPARE(map.image().pixelColor(6, 4), map.penColour());
    }

    void fillBoxIncludesBothCorners_data()
    {
        // The rectangle merely carries two points. The second row is not a valid rectangle and
        // must not be normalized, since its swapped corners are the case under test.
        QTest::addColumn<QRect>("corners");  // left, top and right, bottom as given
        QTest::newRow("in order") << QRect(QPoint(2, 3), QPoint(5, 7));
        QTest::newRow("the other way round") << QRect(QPoint(5, 7), QPoint(2, 3));
    }

    void fillBoxIncludesBothCorners()
    {
        QFETCH(QRect, corners);
        ui::MapPanel map(nullptr);
        map.resize(10, 10);
        map.clear();
        // The number holds red in its lowest byte: FF red, 80 green and 00 blue, which is the
        // orange compared below.
        map.fillBox(corners.left(), corners.top(), corners.right(), corners.bottom(), 0x0080FF);
        const QColor orange(255, 128, 0);
        int filled = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= 2 && x <= 5 && y >= 3 && y <= 7;
                // Compares both ways: pixels inside must be orange, and those outside must not be.
                QCOMPARE(map.image().pixelColor(x, y) == orange, inside);
                filled += inside ? 1 : 0;
            }
        }
        QCOMPARE(filled, 4 * 5);
    }

    void virtualKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 32;
        QTest::newRow("Shift Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << 32;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 38;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37;
        // The keypad modifier decides the code: the same key gives 104 here and 56 on the main
        // keys.
        QTest::newRow("keypad 8") << int(Qt::Key_8) << keypad << 104;
        QTest::newRow("keypad 2") << int(Qt::Key_2) << keypad << 98;
        QTest::newRow("keypad 4") << int(Qt::Key_4) << keypad << 100;
        QTest::newRow("keypad 6 with Shift") << int(Qt::Key_6) << (keypad | int(Qt::ShiftModifier)) << 102;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << 101;
        // Without NumLock the keypad sends arrow keys, which share the code of the ordinary
        // arrows.
        QTest::newRow("keypad Up without NumLock") << int(Qt::Key_Up) << keypad << 38;
        QTest::newRow("keypad 5 without NumLock") << int(Qt::Key_Clear) << keypad << 12;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13;
        QTest::newRow("digit 8 of the main keys") << int(Qt::Key_8) << 0 << 56;
        QTest::newRow("F") << int(Qt::Key_F) << 0 << 70;
        QTest::newRow("Shift B") << int(Qt::Key_B) << int(Qt::ShiftModifier) << 66;
        // Modifiers do not alter the code of a letter; they are reported apart by shiftState().
        QTest::newRow("Ctrl Alt L") << int(Qt::Key_L) << int(Qt::ControlModifier | Qt::AltModifier) << 76;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
        // Zero stands for no code.
        QTest::newRow("a key without a code") << int(Qt::Key_Eacute) << 0 << 0;
    }

    void virtualKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        // The rows carry plain ints, which have to be turned back into flags for the call.
        const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
        QCOMPARE(ui::virtualKeyCode(key, mods), code);
    }

    void shiftStates_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("shift");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("Shift") << int(Qt::ShiftModifier) << 1;
        // The result is a sum of bits: Shift adds 1, Ctrl and Alt together add 6, and all three
        // make 7.
        QTest::newRow("Ctrl Alt") << int(Qt::ControlModifier | Qt::AltModifier) << 6;
        QTest::newRow("all three") << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
        QTest::newRow("the keypad is no modifier") << int(Qt::KeypadModifier | Qt::ShiftModifier) << 1;
    }

    void shiftStates()
    {
        QFETCH(int, modifiers);
        QFETCH(int, shift);
        QCOMPARE(ui::shiftState(Qt::KeyboardModifiers::fromInt(modifiers)), shift);
    }

    // Space on the focused step button reaches KeyCommand first and makes
    // exactly one step; the button itself does not step again.
    void spaceOnTheFocusedButtonStepsOnce()
    {
        openWindow();
        showWindow();
        startGame();
        faceOpenSide();
        auto* button = control<QPushButton>("Command3");
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        int clicks = 0;
        // A button can react to Space on its own. Counting its signal shows whether the key got
        // through to it as well.
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The track begins with the entrance cell, so 2 means one step; a second step by the
        // button would have changed the count.
        QCOMPARE(window_->maze().TrackCount(), 2);
        QCOMPARE(clicks, 0);
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(label("Label8(0)")->text(), QString::number(window_->state().PosX));
    }

    void directionKeysTurnWhileTheButtonHasFocus()
    {
        openWindow();
        showWindow();
        startGame();
        auto* button = control<QPushButton>("Command3");
        button->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(window_->maze().Heading, 'N');
        // First the arrow turns from E to N, then the keypad's 6 turns right, back to E, so both
        // kinds of key are covered.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_6, Qt::KeypadModifier);
        QCOMPARE(window_->maze().Heading, 'E');
        QCOMPARE(background(label("Label6(3)")), QColor(255, 128, 0));
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(window_->maze().TrackCount(), 1);
    }

    void keysWithoutAGameDoNothing()
    {
        openWindow();
        showWindow();
        control("Command3")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(label("Label3(0)")->text().isEmpty());
        // The label for left keeps its resting colour, so the key did not even mark it as pressed.
        QCOMPARE(background(label("Label6(2)")), QColor(0, 192, 192));
    }

    void pressOnDirectionLabelTurns_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("button");
        QTest::addColumn<char>("heading");
        // The expected headings start from east: ahead E, back W, left N, right S. The rows vary
        // the mouse button as well, since all three have to work.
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
        for (int i = 0; i < 4; ++i) {
            // Orange marks the label of the last turn, and the other three must show the resting
            // colour.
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
        // The walls depend on the generated maze, so the test looks up which side can be entered.
        const bool eastOpen = (window_->maze().Wall[1][1] & maze::kEastWall) == 0;
        // Forward when east is open, else right, towards the south.
        const int index = eastOpen ? 0 : 3;
        QTest::mousePress(control(QStringLiteral("Label6(%1)").arg(index)), Qt::LeftButton,
                          Qt::ShiftModifier);
        QCOMPARE(window_->maze().TrackCount(), 2);
        QTest::mousePress(control(QStringLiteral("Label6(%1)").arg(0)), Qt::LeftButton,
                          Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(window_->maze().TrackCount(), 2);
    }

    void frontPictureDescribesTheView()
    {
        openWindow();
        startGame();
        faceOpenSide();
        // The open side is east or south, so turning round faces the west or north edge of the
        // first cell, which is a wall in both cases.
        window_->game().TurnCommand(1, 0);  // back to the entrance side: a wall
        QCOMPARE(label("Label3(0)")->text(), QStringLiteral("壁"));
        int described = 0;
        for (int i = 0; i < 8; ++i) {
            const QString description = control(QStringLiteral("Image1(%1)").arg(i))->accessibleDescription();
            if (!description.isEmpty()) {
                ++described;
                // The eight pictures lie on top of each other; just the front one may carry a
                // description, or a reader would find several for one view.
                QCOMPARE(i, 0);
                QCOMPARE(description, QStringLiteral("正面は壁です"));
            }
        }
        QCOMPARE(described, 1);
    }

    // From ゲーム開始 to the idle window after the replay, with Shift and the
    // arrow keys sent where the keyboard focus is.
    void wholeGameWithTheKeyboard()
    {
        openWindow({{"Xn", "5"}, {"Yn", "6"}, {"PointKazu", "1"}, {"LdispFlag", "1"}});
        showWindow();
        startGame();
        // References, so they follow the game through the walk and the replay without being
        // fetched again.
        const maze::GameState& state = window_->state();
        const maze::Maze& maze = window_->maze();
        QCOMPARE(boxes_.texts().last(), QStringLiteral("GAME START !"));

        walkToOpenExit();
        QVERIFY(boxes_.texts().contains(QStringLiteral("全てのチェックポイントはクリアしました\r\n出口は開かれました。")));
        QVERIFY(!control("Image1(2)")->isHidden());

        // Read before the key that leaves the maze, so that it holds the cells walked up to the
        // exit.
        const int track = maze.TrackCount();
        // Leaves through the exit and returns only after the whole replay, since its pauses cost
        // no real time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        // The replay paused once a cell, plus once at the exit.
        QCOMPARE(pump_.sleeps, track);
        const QStringList texts = boxes_.texts();
        // The elapsed time follows this text, so only the beginning is compared.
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
        QVERIFY(window_->picture5Panel().lines().isEmpty());
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(background(control(QStringLiteral("Label6(%1)").arg(i))), QColor(0, 192, 192));
        }
        const QRect map = control("Picture1")->geometry();
        const QWidget* exitLabel = control("Label1(1)");
        // QRect::right() is the last pixel inside, so one more is the first pixel beside the map:
        // a map at 279 with width 352 has right() at 630 and the label at 631. The bottom edges
        // are aligned in the same way.
        QCOMPARE(exitLabel->pos(), QPoint(map.right() + 1, map.bottom() + 1 - exitLabel->height()));
        // Columns begin at multiples of CellW, so Xn * CellW is one column past the last. The seal
        // is set in by two pixels on either side, hence the width of CellW - 4.
        QCOMPARE(control("Image2(0)")->x(), state.Xn * state.CellW + 2);
        QCOMPARE(control("Image2(0)")->width(), state.CellW - 4);
        // The entry stub runs through the centre of the first cell.
        const ui::MapPanel& panel = window_->picture1Panel();
        QCOMPARE(panel.lineStyle(), maze::LineStyle::Dotted);
        bool stub = false;
        // The path is dotted, so a given pixel may be blank. One pen pixel between the left edge
        // and the middle of the cell is enough.
        for (int x = 0; x < state.CellW / 2; ++x) {
            stub = stub || panel.image().pixelColor(x, state.CellH / 2) == panel.penColour();
        }
        QVERIFY(stub);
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
        // A replay that went on would have paused again and raised the count.
        QCOMPARE(pump_.sleeps, 1);
        QCOMPARE(ends_, 1);
        QCOMPARE(boxes_.texts().last(), QStringLiteral("迷路を終了します。"));
        // The exit writes the settings here too, although the replay had not finished.
        QCOMPARE(store_->read(QStringLiteral("Xn"), QString()), QStringLiteral("5"));
        // The seal stays on the entrance cell, where the first pause began.
        QCOMPARE(control("Image2(0)")->pos(), QPoint(2, 2));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
