// The real main window over fakes of the services, with the helpers the
// window tests share: finding controls, starting a game, walking to the exit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "model/Random.h"
#include "play/Game.h"
#include "play/Session.h"
#include "tests/fakes/FakeHelp.h"
#include "tests/fakes/MapInks.h"
#include "tests/fakes/Services.h"
#include "ui/controls/Layout.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/settings/SettingsStore.h"
#include "ui/window/MainWindow.h"
#include "ui/window/MapPanel.h"
#include "ui/window/PrintPanel.h"

namespace maze::testing {

inline QStringList boxTexts(const FakeBoxes& boxes)
{
    QStringList texts;
    for (const std::string& text : boxes.texts()) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

inline QColor background(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

inline QColor systemBackground()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

inline QColor systemText()
{
    return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

// The arrow key whose turn from the heading faces the direction code.
inline Qt::Key turnTowards(char heading, int code)
{
    constexpr Qt::Key keys[4] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    for (int index = 0; index < 4; ++index) {
        if (maze::Game::TurnHeading(heading, index) == code) {
            return keys[index];
        }
    }
    return Qt::Key_unknown;
}

// The heading code (0 N, 1 S, 2 W, 3 E) from one cell to its neighbour.
inline int directionCode(int fromX, int fromY, int toX, int toY)
{
    if (toY < fromY) {
        return 0;
    }
    if (toY > fromY) {
        return 1;
    }
    return toX < fromX ? 2 : 3;
}

// Whether the map draws its lines dotted now: a line on the cleared map
// leaves gaps.
inline bool drawsDotted(ui::MapPanel& map)
{
    map.clear();
    map.drawLine(0, 0, 8, 0, maze::Ink::Pen);
    for (int x = 0; x < 8; ++x) {
        if (map.image().pixelColor(x, 0) != mapPen(map)) {
            return true;
        }
    }
    return false;
}

struct Cell {
    int x;
    int y;
};

// The route from the entrance to the exit, read from the depth grid.
inline std::vector<Cell> route(const maze::GameState& state, const maze::Maze& maze)
{
    std::vector<Cell> cells;
    for (int depth = 1;; ++depth) {
        bool found = false;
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

class MainWindowRig {
protected:
    // For initTestCase: the designed faces are mapped before any window.
    static void prepareFonts() { ui::installFontSubstitutions(); }

    // For init: a fresh folder for the store and fakes that start afresh.
    void resetRig()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        boxes_ = FakeBoxes{};
        help_ = FakeHelp{};
        clock_.now = 10 * 3600 + 0.25;
        pump_.processed = 0;
        pump_.onProcess = nullptr;
        pump_.onSleep = nullptr;
        pump_.onHold = nullptr;
        pump_.sleeps.clear();
        pump_.holds.clear();
        // Every test builds its mazes from the same seed, so that one run
        // alone meets the mazes it meets among the others.
        random_ = maze::SeededRandom{kSeed};
        ends_ = 0;
    }

    // For cleanup.
    void closeRig()
    {
        window_.reset();
        session_.reset();
        store_.reset();
        dir_.reset();
    }

    // A fresh window over a store that holds the given settings.
    void openWindow(const QList<QPair<QString, QString>>& settings = {})
    {
        store_ = std::make_unique<ui::SettingsStore>(dir_->filePath(QStringLiteral("TNV.ini")));
        if (!settings.isEmpty()) {
            store_->write(std::vector<std::pair<QString, QString>>(settings.begin(), settings.end()));
        }
        session_ = std::make_unique<maze::Session>(maze::GameServices{boxes_, clock_, pump_, random_});
        window_ = std::make_unique<ui::MainWindow>(*session_, *store_, help_);
        window_->setEndProgram([this] { ++ends_; });
    }

    void showWindow()
    {
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // A running game: the maze built and "GAME START !" answered.
    void startGame()
    {
        action("START")->trigger();
        QVERIFY(window_->game().running());
        QVERIFY(window_->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        T* found = window_->findChild<T*>(name);
        if (found == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }
    QAction* action(const char* name) const { return control<QAction>(QString::fromLatin1(name)); }
    // The panels, by their names on the window.
    ui::MapPanel& mapPanel() const { return *control<ui::MapPanel>(QStringLiteral("Picture1")); }
    ui::PrintPanel& messagePanel() const { return *control<ui::PrintPanel>(QStringLiteral("Picture5")); }
    ui::PrintPanel& depthDump() const { return *control<ui::PrintPanel>(QStringLiteral("Picture2")); }
    ui::PrintPanel& wallDump() const { return *control<ui::PrintPanel>(QStringLiteral("Picture3")); }
    // Form2 while it exists (hidden from the creation of the window until the
    // first OK or CANCEL), else nullptr.
    ui::SettingsDialog* settingsDialog() const { return window_->findChild<ui::SettingsDialog*>(); }
    QLabel* label(const char* name) const { return control<QLabel>(QString::fromLatin1(name)); }

    // Faces a neighbour that the wall grid leaves open from cell (1, 1).
    void faceOpenSide()
    {
        const maze::Maze& maze = window_->maze();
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
        QVERIFY(cells.size() >= std::size_t(state.Xn + state.Yn - 1));
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const int code = directionCode(cells[i - 1].x, cells[i - 1].y, cells[i].x, cells[i].y);
            QTest::keyClick(QApplication::focusWidget(), turnTowards(maze.Heading, code), Qt::ShiftModifier);
            QCOMPARE(state.PosX, cells[i].x);
            QCOMPARE(state.PosY, cells[i].y);
        }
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
    FakePump pump_{clock_};
    static constexpr std::uint64_t kSeed = 20240613;
    maze::SeededRandom random_{kSeed};
    int ends_ = 0;
    std::unique_ptr<maze::Session> session_;
    std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace maze::testing
