// Recording stand-ins for the main window, the message boxes, the clock and the
// event pump, the shared set-ups and box texts, and a walker that plays a seeded
// game along its route.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Canvas.h"
#include "model/ElapsedTime.h"
#include "model/GameState.h"
#include "model/Messages.h"
#include "model/Random.h"
#include "play/Game.h"
#include "play/GameWindow.h"
#include "play/Services.h"

namespace maze {

// This stands in maze and not in maze::testing so that argument-dependent lookup finds it from
// inside std::array and the defaulted comparison of Controls.
inline bool operator==(const PixelRect& a, const PixelRect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

}  // namespace maze

namespace maze::testing {

// The window as designed at 12 twips to the pixel.
inline constexpr PixelRect kDesignedMap{279, 21, 352, 352};
// Both the label's starting place in Controls and the exit position in the Rig's state come from
// these, so window and state agree at the start.
inline constexpr int kExitLeft = 639, kExitTop = 360, kExitHeight = 16;

// A segment keeps the line style that was in force when it was drawn. Comparison is exact, on the
// doubles too, so expected coordinates must come out to the same value and not just close to it.
struct Segment {
    double x1, y1, x2, y2;
    Ink ink;
    LineStyle style;
    bool operator==(const Segment&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Segment& s)
{
    return out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")"
               << (s.style == LineStyle::Dotted ? " dotted" : " solid");
}

// Keeps what was drawn since the last clear.
class FakeCanvas : public Canvas {
public:
    // The line style is left alone here: a style set before the clear still applies to the lines
    // drawn after it.
    void clear() override
    {
        ++clears;
        segments.clear();
        boxes = 0;
    }
    void setLineStyle(LineStyle s) override { style = s; }
    void setLineWidth(int) override {}
    void drawLine(double x1, double y1, double x2, double y2, Ink ink) override
    {
        segments.push_back({x1, y1, x2, y2, ink, style});
    }
    void fillBox(int, int, int, int, Rgb) override { ++boxes; }

    int clears = 0;
    int boxes = 0;
    LineStyle style = LineStyle::Solid;
    std::vector<Segment> segments;
};

// Every clear starts a new page; a page holds the printed lines.
class FakePanel : public TextPanel {
public:
    void clear() override { pages.emplace_back(); }
    // Text is split at each "\r\n", and the remainder waits in pending_ when the caller stays on
    // the line. Printing "a\r\nb" that way stores "a" and keeps "b"; a following print of "c" then
    // completes the line "bc". An empty text without stayOnLine stores an empty line.
    void print(const std::string& text, bool stayOnLine = false) override
    {
        std::string rest = text;
        for (auto at = rest.find("\r\n"); at != std::string::npos; at = rest.find("\r\n")) {
            pending_ += rest.substr(0, at);
            endLine();
            rest.erase(0, at + 2);
        }
        pending_ += rest;
        if (!stayOnLine) {
            endLine();
        }
    }
    // This is the current page only; earlier ones stay in pages. It works before the first clear
    // because pages starts with one empty page.
    const std::vector<std::string>& lines() const { return pages.back(); }

    std::vector<std::vector<std::string>> pages{{}};

private:
    void endLine()
    {
        pages.back().push_back(pending_);
        pending_.clear();
    }
    std::string pending_;
};

// The state of every control the play code can change.
struct Controls {
    std::array<bool, 3> menus{true, false, true};  // START, Pause, Set_Data
    std::array<std::string, 2> label3Caption{};
    std::array<bool, 2> label3Visible{true, false};
    std::string label4Caption;
    double label4Font = 31.5;
    bool label4Visible = false;
    std::array<Rgb, 4> label6{kLabelAtRest, kLabelAtRest, kLabelAtRest, kLabelAtRest};
    std::array<std::string, 2> label8{};
    std::array<bool, 8> image1Visible{};
    std::vector<int> image1Order{0, 1, 2, 3, 4, 5, 6, 7};  // the last one is in front
    PixelRect picture1 = kDesignedMap;
    bool picture1Visible = false;
    bool shape1Visible = true;
    int label1Left = kExitLeft;
    int label1Top = kExitTop;
    std::array<bool, 4> image2Visible{};
    std::array<PixelRect, 4> image2{};
    bool timer1 = false;
    int picture4Clears = 0;
    // Comparing member by member lets a test keep a copy and check that a command changed nothing
    // at all. The clear counter of picture 4 takes part, so even a repeated clear shows up as a
    // difference.
    bool operator==(const Controls&) const = default;
};

class FakeWindow : public GameWindow {
public:
    bool menuEnabled(Menu m) const override { return c.menus[index(m)]; }
    void setMenuEnabled(Menu m, bool enabled) override { c.menus[index(m)] = enabled; }
    // The indexed setters go through at(), so an index outside the control array throws instead of
    // writing past it.
    void setLabel3Caption(int i, const std::string& text) override { c.label3Caption.at(i) = text; }
    void setLabel3Visible(int i, bool v) override { c.label3Visible.at(i) = v; }
    void setLabel4Caption(int i, const std::string& text) override
    {
        // Only one label of this array is modelled, so the index is checked here rather than
        // stored; any other index fails the test.
        EXPECT_EQ(i, 1);
        c.label4Caption = text;
    }
    void setLabel4FontSize(int i, double points) override
    {
        EXPECT_EQ(i, 1);
        c.label4Font = points;
    }
    void setLabel4Visible(int i, bool v) override
    {
        EXPECT_EQ(i, 1);
        c.label4Visible = v;
    }
    void setLabel6Background(int i, Rgb colour) override { c.label6.at(i) = colour; }
    void setLabel8Caption(int i, const std::string& text) override { c.label8.at(i) = text; }

    void setImage1Visible(int i, bool v) override { c.image1Visible.at(i) = v; }
    // Taking the number out before appending it keeps each picture in the list exactly once.
    // Raising 3 in the starting order gives 0 1 2 4 5 6 7 3.
    void raiseImage1(int i) override
    {
        std::erase(c.image1Order, i);
        c.image1Order.push_back(i);
    }
    // The visible set is copied at the moment of the repaint, so a test can tell whether the views
    // were switched before or after it.
    void repaintImage1(int i) override { repaints.push_back({i, visibleViews()}); }

    PixelRect picture1Geometry() const override { return c.picture1; }
    void resizePicture1(int width, int height) override
    {
        c.picture1.width = width;
        c.picture1.height = height;
    }
    // Only the size goes back, as resizePicture1 changes nothing else; the position stays where it
    // is. The counter tells a restore apart from a resize to the same numbers.
    void restorePicture1Size() override
    {
        ++restores;
        c.picture1.width = kDesignedMap.width;
        c.picture1.height = kDesignedMap.height;
    }
    void setPicture1Visible(bool v) override { c.picture1Visible = v; }
    Canvas& map() override { return canvas; }
    void setShape1Visible(bool v) override { c.shape1Visible = v; }

    int label1Height(int i) const override { return i == 1 ? kExitHeight : 0; }
    void moveLabel1(int i, int left, int top) override
    {
        EXPECT_EQ(i, 1);
        c.label1Left = left;
        c.label1Top = top;
    }

    void setImage2Visible(int i, bool v) override
    {
        c.image2Visible.at(i) = v;
        // Every call that shows a marker is logged, even if it was visible already; hiding one
        // leaves the log as it is.
        if (v) {
            markersShown.push_back(i);
        }
    }
    void setImage2Geometry(int i, int left, int top, int width, int height) override
    {
        c.image2.at(i) = {left, top, width, height};
    }
    // Width and height stay as setImage2Geometry last left them.
    void moveImage2(int i, int left, int top) override
    {
        c.image2.at(i).left = left;
        c.image2.at(i).top = top;
    }
    int image2Left(int i) const override { return c.image2.at(i).left; }
    void repaintImage2(int) override { ++markerRepaints; }

    TextPanel& picture5() override { return messages; }
    TextPanel& picture2() override { return depthDump; }
    TextPanel& picture3() override { return wallDump; }
    void clearPicture4() override { ++c.picture4Clears; }
    void setTimer1Enabled(bool enabled) override { c.timer1 = enabled; }

    // Which view pictures are visible, and which one is in front of those.
    std::set<int> visibleViews() const
    {
        std::set<int> shown;
        for (int k = 0; k < 8; ++k) {
            if (c.image1Visible[k]) {
                shown.insert(k);
            }
        }
        return shown;
    }
    // The search runs from the end of the stacking order and skips hidden pictures: if 3 was
    // raised last but is hidden, the next visible one below it counts. With none visible the
    // result is -1.
    int frontView() const
    {
        for (auto it = c.image1Order.rbegin(); it != c.image1Order.rend(); ++it) {
            if (c.image1Visible[*it]) {
                return *it;
            }
        }
        return -1;
    }
    bool idle() const { return c.menus == std::array<bool, 3>{true, false, true}; }
    // Only Pause is enabled in this state. Rig::setRunning sets the same three values, so the
    // menus alone do not tell building from running.
    bool building() const { return c.menus == std::array<bool, 3>{false, true, false}; }

    Controls c;
    FakeCanvas canvas;
    FakePanel messages, depthDump, wallDump;
    std::vector<std::pair<int, std::set<int>>> repaints;  // picture, views visible then
    std::vector<int> markersShown;                         // every marker made visible, in order
    int markerRepaints = 0;
    int restores = 0;

private:
    // The enumerators of Menu are used directly as positions in Controls::menus, so both must keep
    // the same order.
    static std::size_t index(Menu m) { return static_cast<std::size_t>(m); }
};

struct Box {
    BoxKind kind;
    std::string text;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << static_cast<int>(box.kind) << " \"" << box.text << "\"";
}

class FakeBoxes : public MessageBoxes {
public:
    // The box is logged before the callback runs, so the callback already finds it in shown and in
    // count. The answer is always true.
    bool show(BoxKind kind, const std::string& text) override
    {
        shown.push_back({kind, text});
        if (onShow) {
            onShow(shown.back());
        }
        return true;
    }
    int count(const std::string& text) const
    {
        int n = 0;
        for (const Box& box : shown) {
            n += box.text == text ? 1 : 0;
        }
        return n;
    }
    std::vector<Box> shown;
    std::function<void(const Box&)> onShow;
};

// Seconds since midnight that move only when told to, wrapping at midnight.
class FakeClock : public Clock {
public:
    double secondsSinceMidnight() override { return now; }
    // The clock stays below kSecondsPerDay: two seconds on from one second before midnight gives
    // 1. The loop also copes with jumps of several days, but it only wraps upwards, so seconds
    // must not take the time below 0.
    void advance(double seconds)
    {
        now += seconds;
        while (now >= kSecondsPerDay) {
            now -= kSecondsPerDay;
        }
    }
    double now = 36000.25;
};

// A sleep moves the fake clock on; both calls can run a scripted event. A
// held frame is only noted and takes no time.
class FakePump : public EventPump {
public:
    explicit FakePump(FakeClock& clock) : clock_(clock) {}
    void processEvents() override
    {
        ++processed;
        if (onProcess) {
            onProcess();
        }
    }
    // The clock moves before the callback runs, so a scripted event sees the time at the end of
    // the sleep.
    void sleep(double seconds) override
    {
        sleeps.push_back(seconds);
        clock_.advance(seconds);
        if (onSleep) {
            onSleep();
        }
    }
    void holdFrame(double seconds) override
    {
        holds.push_back(seconds);
        if (onHold) {
            onHold();
        }
    }
    int processed = 0;
    std::vector<double> sleeps;
    std::vector<double> holds;
    std::function<void()> onProcess;
    std::function<void()> onSleep;
    std::function<void()> onHold;

private:
    FakeClock& clock_;
};

// A game with its fakes; the window starts as the program shows it.
struct Rig {
    // The seed fixes the random numbers, so the same seed and the same commands repeat the same
    // game.
    explicit Rig(std::uint64_t seed = 1) : random(seed)
    {
        state.ExitLeft = kExitLeft;
        state.ExitTop = kExitTop;
    }
    // This sets the menus only; the maze, the position and the timer remain as they were.
    void setRunning() { window.c.menus = {false, true, false}; }

    GameState state;
    Maze maze;
    FakeWindow window;
    FakeBoxes boxes;
    FakeClock clock;
    // The pump keeps a reference to the clock above it, and the game is handed all the other
    // members. Members are built in the order of declaration, so the game has to stay last. A
    // copied Rig would have a pump still tied to the first one's clock.
    FakePump pump{clock};
    SeededRandom random;
    Game game{state, maze, window, boxes, clock, pump, random};
};

// A running game on an open 5 x 5 field, the player in the middle cell (3, 3)
// and no checkpoints.
class MiddleOfField : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.state.Xn = 5;
        rig.state.Yn = 5;
        rig.state.PosX = 3;
        rig.state.PosY = 3;
        // With no checkpoints, a step in these tests cannot bring up a checkpoint box.
        rig.state.PointKazu = 0;
        rig.setRunning();
    }
    Rig rig;
};

// The box that announces checkpoint n of the game.
inline std::string announcement(int n, const GameState& s)
{
    // Checkpoints count from 1, so the empty first entry only fills place 0; n must lie between 1
    // and 5.
    const char* headings[] = {"", "第１のチェックポイントは", "第２のチェックポイントは",
                              "第３のチェックポイントは", "第４のチェックポイントは",
                              "第５のチェックポイントは"};
    return std::string(headings[n]) + "\r\nX=  " + std::to_string(s.PointX[n]) + ": Y=  " +
           std::to_string(s.PointY[n]) + "です";
}

inline const std::string kClosing = "もう一度ゲームをするときは\r\n「ゲーム開始」を押して下さい";

// The order matches the codes of neighbourWithDepth, 0 north to 3 east, and stepTo compares the
// heading with it.
inline const char kHeadingLetters[] = "NSWE";  // by heading code

// Plays a started game along the route read from Cell, rotating through every
// way of giving a command, and checks each step.
class Walker {
public:
    explicit Walker(Rig& rig) : rig_(rig) {}

    // Walks along the route, forwards or backwards, to the cell of this depth.
    // Standing on it already, it steps off and back, since only a step counts.
    void walkToDepth(int depth)
    {
        // The step away goes to depth + 1, so the route must go on from this cell; the loop below
        // then walks back.
        if (depthHere() == depth) {
            const int away = depthHere() + 1;
            stepTo(neighbourWithDepth(away));
        }
        // A failed ASSERT in stepTo leaves only stepTo itself. Without the check for a fatal
        // failure, a walker that cannot move would loop here without end.
        while (depthHere() != depth && !::testing::Test::HasFatalFailure()) {
            const int next = depthHere() + (depth > depthHere() ? 1 : -1);
            stepTo(neighbourWithDepth(next));
        }
    }

    // Visits the checkpoints in their order, walks to the exit cell and faces east.
    void walkToExitFacingEast()
    {
        for (int k = 1; k <= rig_.state.PointKazu && !::testing::Test::HasFatalFailure(); ++k) {
            walkToDepth(rig_.state.PointDepth[k]);
        }
        // The exit cell is the last column of the last row, and its depth is where the walk ends.
        // The row index comes first.
        walkToDepth(rig_.maze.Cell[rig_.state.Yn][rig_.state.Xn]);
        // An arrow key without shift only turns, so the walker faces the exit without stepping out
        // through it.
        rig_.game.KeyCommand(arrowFor(commandFor(3)), 0);
        ASSERT_EQ(rig_.maze.Heading, 'E');
    }

    int steps = 0;

private:
    int depthHere() const { return rig_.maze.Cell[rig_.state.PosY][rig_.state.PosX]; }

    // Heading code of the neighbour (0 north, 1 south, 2 west, 3 east).
    int neighbourWithDepth(int depth) const
    {
        // On the edge of the field this looks at row or column 0, or one past the last, so the
        // grid needs its border, and a border cell must not hold a depth of the route.
        const int x = rig_.state.PosX;
        const int y = rig_.state.PosY;
        const auto& cell = rig_.maze.Cell;
        if (cell[y - 1][x] == depth) return 0;
        if (cell[y + 1][x] == depth) return 1;
        if (cell[y][x - 1] == depth) return 2;
        if (cell[y][x + 1] == depth) return 3;
        ADD_FAILURE() << "no neighbour of depth " << depth << " at " << x << "," << y;
        return 3;
    }

    // This inverts Game::TurnHeading by trying all four commands: 0 is forward, 1 back, 2 left and
    // 3 right, relative to the present heading. If none fits it falls back to 0, and the heading
    // check in stepTo then fails.
    int commandFor(int code) const
    {
        for (int index = 0; index < 4; ++index) {
            if (Game::TurnHeading(rig_.maze.Heading, index) == code) {
                return index;
            }
        }
        return 0;
    }

    // The three key tables share the order of the command index, so the same index means the same
    // turn for arrows, keypad and letters.
    static int arrowFor(int index) { return std::array{vk::Up, vk::Down, vk::Left, vk::Right}[index]; }
    static int keypadFor(int index)
    {
        return std::array{vk::Numpad8, vk::Numpad2, vk::Numpad4, vk::Numpad6}[index];
    }
    static int letterFor(int index) { return std::array{vk::F, vk::B, vk::L, vk::R}[index]; }

    void stepTo(int code)
    {
        // The target, the track length and the command are worked out before any key is sent,
        // since the command changes position, heading and track. Code 3 adds one to x, code 2
        // takes one off; codes 1 and 0 do the same for y.
        const int x = rig_.state.PosX + (code == 3) - (code == 2);
        const int y = rig_.state.PosY + (code == 1) - (code == 0);
        const int count = rig_.maze.TrackCount();
        const int index = commandFor(code);
        Game& game = rig_.game;
        // The first three ways turn without shift and then step by a separate call or the space
        // bar; the other four turn and step at once with shift. As steps runs on between walks,
        // seven steps in a row use each way once, wherever they start.
        switch (steps % 7) {
        case 0: game.KeyCommand(arrowFor(index), 0); game.StepForward(); break;
        case 1: game.KeyCommand(keypadFor(index), 0); game.KeyCommand(vk::Space, 0); break;
        case 2: game.KeyCommand(letterFor(index), 0); game.KeyCommand(vk::Space, kShift); break;
        case 3: game.KeyCommand(letterFor(index), kShift); break;  // a capital letter
        case 4: game.KeyCommand(arrowFor(index), kShift); break;
        case 5: game.TurnCommand(index, kShift); break;
        default: game.KeyCommand(keypadFor(index), kShift); break;
        }
        ++steps;
        ASSERT_EQ(rig_.maze.Heading, kHeadingLetters[code]);
        ASSERT_EQ(rig_.state.PosX, x) << "step " << steps;
        ASSERT_EQ(rig_.state.PosY, y) << "step " << steps;
        // One command must leave exactly one new track entry: a lost step and a double step both
        // fail here.
        ASSERT_EQ(rig_.maze.TrackCount(), count + 1);
        ASSERT_EQ(rig_.maze.TrackX.back(), x);
        ASSERT_EQ(rig_.maze.TrackY.back(), y);
        ASSERT_EQ(rig_.window.c.label6[0], kLabelPressed);
        // The position labels show the coordinates only while LdispFlag is 1 and a question mark
        // otherwise, so the same walk serves both settings.
        const bool shown = rig_.state.LdispFlag == 1;
        ASSERT_EQ(rig_.window.c.label8[0], shown ? std::to_string(x) : "?");
        ASSERT_EQ(rig_.window.c.label8[1], shown ? std::to_string(y) : "?");
    }

    Rig& rig_;
};

}  // namespace maze::testing
