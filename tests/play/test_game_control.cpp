// Starting and stopping games on seeded mazes, the map's cell size, and the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MazeGenerator.h"
#include "tests/play/PlayRig.h"

namespace maze::testing {
namespace {

// The checks run from inside the start itself: the hook on event handling looks at the window
// while the maze is being built, the hook on boxes looks while the start box is up, and the rest
// follows once StartGame has returned. Label4 is checked at all three moments because its text,
// font and visibility change between them.
TEST(StartGame, BuildsShowsAndAnnouncesBeforeTheClockStarts)
{
    Rig rig(7);
    rig.clock.now = 36000.5;
    bool sawBuild = false;
    rig.pump.onProcess = [&] {
        // Events are handled many times during one build, and this hook runs each time; only the
        // first call does the checks.
        if (sawBuild) {
            return;
        }
        sawBuild = true;
        const Controls& c = rig.window.c;
        EXPECT_TRUE(rig.window.building());
        EXPECT_EQ(c.label4Caption, "迷路作成中です。");
        EXPECT_EQ(c.label4Font, 16);
        EXPECT_TRUE(c.label4Visible);
        EXPECT_FALSE(c.picture1Visible);
        EXPECT_FALSE(c.image1Visible[2]);
        EXPECT_EQ(rig.window.messages.pages.size(), 2u);  // cleared once
    };
    bool sawStartBox = false;
    rig.boxes.onShow = [&](const Box& box) {
        // Two boxes come up during this start, the announcement first. The hook lets that one pass
        // and checks the window only under the start box.
        if (box.text != "GAME START !") {
            return;
        }
        sawStartBox = true;
        const Controls& c = rig.window.c;
        // The timer comes on and label4 goes away only after this box is closed; the checks after
        // StartGame expect both the other way round.
        EXPECT_FALSE(c.timer1);
        EXPECT_TRUE(c.label4Visible);
        EXPECT_FALSE(c.label3Visible[1]);
        // The caption is already set while its label is still hidden, so the order is text first,
        // then visibility.
        EXPECT_EQ(c.label3Caption[1], "進行方向は E ");
        EXPECT_FALSE(c.label3Caption[0].empty());
        EXPECT_EQ(rig.window.messages.lines().size(), 2u);
        EXPECT_EQ(rig.window.messages.lines()[0], "第１のチェックポイントは");
    };

    rig.game.StartGame();

    ASSERT_TRUE(sawBuild);
    ASSERT_TRUE(sawStartBox);
    const Controls& c = rig.window.c;
    EXPECT_EQ(rig.boxes.shown, (std::vector<Box>{{BoxKind::Plain, announcement(1, rig.state)},
                                                 {BoxKind::Plain, "GAME START !"}}));
    EXPECT_EQ(rig.maze.StartTime, 36000);  // 36000.5 rounds to the even second
    EXPECT_TRUE(c.timer1);
    EXPECT_FALSE(c.label4Visible);
    EXPECT_EQ(c.label4Font, 31.5);
    EXPECT_TRUE(c.label3Visible[1]);
    // building() also holds for a game in play, so it does not tell the build phase from the
    // running game.
    EXPECT_TRUE(rig.window.building());
    // 352 divides evenly by 8 into cells of 44 pixels, so the map keeps its full designed size
    // here.
    EXPECT_EQ(c.picture1, (PixelRect{279, 21, 352, 352}));
    EXPECT_EQ(c.label8, (std::array<std::string, 2>{"1", "1"}));
    EXPECT_EQ(c.label6, (std::array{kLabelPressed, kLabelAtRest, kLabelAtRest, kLabelAtRest}));
    EXPECT_EQ(rig.maze.Heading, 'E');
    EXPECT_EQ(rig.maze.TrackCount(), 1);
    // The track is counted from 1: the start cell is entry 1, and TrackCount() leaves entry 0 out.
    EXPECT_EQ(rig.maze.TrackX[1], 1);
    EXPECT_EQ(rig.maze.TrackY[1], 1);
    EXPECT_EQ(rig.window.depthDump.lines().size(), 8u);
    EXPECT_EQ(rig.window.wallDump.lines().size(), 8u);
    EXPECT_EQ(rig.window.canvas.clears, 1);
    EXPECT_EQ(rig.window.canvas.boxes, 3);
    ASSERT_FALSE(rig.window.canvas.segments.empty());
    for (const Segment& s : rig.window.canvas.segments) {
        EXPECT_EQ(s.style, LineStyle::Solid);
    }
}

// The leftovers are set by hand on a fresh rig, so no game has to be played to its goal first. The
// map and a marker are showing, label1 is out of its place and the canvas draws dotted lines.
TEST(StartGame, PutsBackWhatThePreviousGoalLeft)
{
    Rig rig(3);
    Controls& c = rig.window.c;
    c.picture1Visible = true;
    c.shape1Visible = false;
    c.label1Left = 700;
    c.image2Visible = {false, false, true, false};
    c.image1Visible = {false, false, true, false, false, false, false, false};
    rig.state.MapFlag = 1;
    rig.window.canvas.style = LineStyle::Dotted;
    // With the position display off, the start must show question marks instead of the start
    // cell's 1 and 1.
    rig.state.LdispFlag = 0;

    rig.game.StartGame();

    EXPECT_FALSE(c.picture1Visible);
    EXPECT_TRUE(c.shape1Visible);
    EXPECT_EQ(std::pair(c.label1Left, c.label1Top), std::pair(kExitLeft, kExitTop));
    EXPECT_EQ(c.image2Visible, (std::array{false, false, false, false}));
    EXPECT_EQ(rig.state.MapFlag, 0);
    EXPECT_EQ(c.label8, (std::array<std::string, 2>{"?", "?"}));
    for (const Segment& s : rig.window.canvas.segments) {
        EXPECT_EQ(s.style, LineStyle::Solid);
    }
}

// The designed 352-pixel map shrinks to whole cells with every game; a panel
// that would give cells under 4 pixels gets its designed size back first.
TEST(StartGame, SizesTheCellsFromTheShrunkenMap)
{
    struct Round {
        int side;
        // The map panel as it stands before the round's start. The start keeps its left and top
        // and fits only the size.
        PixelRect before;
        int cell;
        // One rig serves all rounds and its count is not reset, so this is a running total: the 2
        // of the last row is one restore more than the row before.
        int restores;
    };
    // A cell gets the whole part of panel size divided by side: 300 / 8 gives 37, and the map
    // becomes 37 * 8 = 296 pixels. With 60 cells, 200 / 60 gives 3, under the limit of 4, so the
    // panel goes back to 352 and 352 / 60 gives 5, a map of 300. In the last row the height alone
    // fails, with 100 / 60 = 1.
    const Round rounds[] = {
        {8, {279, 21, 352, 352}, 44, 0}, {60, {279, 21, 352, 352}, 5, 0},
        {8, {279, 21, 300, 300}, 37, 0}, {60, {279, 21, 200, 200}, 5, 1},  // 3-pixel cells otherwise
        {60, {279, 21, 352, 100}, 5, 2},                                   // too low only
    };
    Rig rig(11);
    rig.state.PointKazu = 0;
    for (const Round& round : rounds) {
        rig.state.Xn = static_cast<std::int16_t>(round.side);
        rig.state.Yn = static_cast<std::int16_t>(round.side);
        rig.window.c.picture1 = round.before;
        // In later rounds this ends the game of the round before; in the first round there is no
        // game to end.
        rig.game.StopGame();
        rig.game.StartGame();
        EXPECT_EQ(rig.state.CellW, round.cell) << round.side << " after " << round.before.width;
        EXPECT_EQ(rig.state.CellH, round.cell);
        EXPECT_EQ(rig.window.c.picture1,
                  (PixelRect{279, 21, round.cell * round.side, round.cell * round.side}));
        EXPECT_EQ(rig.window.restores, round.restores);
    }
}

// StopGame is called from within StartGame, by way of the event handling. That the count still
// stands at 3 afterwards shows that the build handles no further events once it has been stopped.
TEST(StartGame, AStopDuringTheBuildEndsItQuietly)
{
    Rig rig(5);
    rig.pump.onProcess = [&] {
        if (rig.pump.processed == 3) {
            rig.game.StopGame();
        }
    };
    rig.game.StartGame();

    EXPECT_EQ(rig.pump.processed, 3);
    EXPECT_TRUE(rig.boxes.shown.empty());
    EXPECT_TRUE(rig.window.idle());
    const Controls& c = rig.window.c;
    EXPECT_FALSE(c.timer1);
    // The caption is left over from the build. Nothing that follows the build has run, so there is
    // no heading label, no dump, no drawing, no track and no start position.
    EXPECT_EQ(c.label4Caption, "迷路作成中です。");
    EXPECT_FALSE(c.label3Visible[1]);
    EXPECT_TRUE(rig.window.depthDump.lines().empty());
    EXPECT_EQ(rig.window.canvas.clears, 0);
    EXPECT_EQ(rig.maze.TrackCount(), 0);
    EXPECT_EQ(rig.state.PosX, 0);

    rig.pump.onProcess = nullptr;
    rig.game.StartGame();
    EXPECT_EQ(rig.boxes.count("GAME START !"), 1);
    EXPECT_TRUE(rig.window.c.timer1);
}

// The second StartGame runs to its end inside the event handling of the first, which then resumes
// with another game already in play. The first has to notice this and return without drawing or
// announcing, or the counts of one start box and one clearing would not hold.
TEST(StartGame, ANewStartDuringTheBuildTakesOver)
{
    Rig rig(6);
    bool restarted = false;
    rig.pump.onProcess = [&] {
        if (rig.pump.processed == 10 && !restarted) {
            // Set before the nested start, because that start handles events too and so comes back
            // into this hook.
            restarted = true;
            rig.game.StopGame();
            rig.game.StartGame();
        }
    };
    rig.game.StartGame();

    ASSERT_TRUE(restarted);
    EXPECT_EQ(rig.boxes.count("GAME START !"), 1);
    EXPECT_TRUE(rig.window.c.timer1);
    EXPECT_FALSE(rig.window.c.label4Visible);
    EXPECT_EQ(rig.window.canvas.clears, 1);
    // The route of the maze that is played is whole: every depth up to the exit's.
    const int exitDepth = rig.maze.Cell[8][8];
    // Indexed by the depth itself, from 1 to exitDepth, so there is one element more than depths
    // and element 0 stays at zero.
    std::vector<int> count(static_cast<std::size_t>(exitDepth) + 1);
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int d = rig.maze.Cell[y][x];
            // Only positive values are depths on the route, and other cells are skipped. The
            // ASSERT_LE that follows also keeps the index inside the vector.
            if (d > 0) {
                ASSERT_LE(d, exitDepth);
                ++count[static_cast<std::size_t>(d)];
            }
        }
    }
    // A missing or doubled depth would mean that both builds had left marks in the one grid they
    // share.
    for (int d = 1; d <= exitDepth; ++d) {
        EXPECT_EQ(count[static_cast<std::size_t>(d)], 1) << "depth " << d;
    }
}

// abandon() cuts the start off where it is called, first in the middle of the build and then under
// the start box. The stop and start in between show that the same rig can still begin another game
// afterwards.
TEST(StartGame, TheProgramEndingDuringTheBuildOrTheStartBoxEndsItThere)
{
    Rig rig(12);
    rig.pump.onProcess = [&] {
        if (rig.pump.processed == 4) {
            rig.game.abandon();
        }
    };
    rig.game.StartGame();
    EXPECT_EQ(rig.pump.processed, 4);
    EXPECT_TRUE(rig.boxes.shown.empty());
    EXPECT_TRUE(rig.window.depthDump.lines().empty());
    EXPECT_EQ(rig.window.c.label4Caption, "迷路作成中です。");

    rig.pump.onProcess = nullptr;
    rig.boxes.onShow = [&](const Box& box) {
        if (box.text == "GAME START !") {
            rig.game.abandon();
        }
    };
    rig.game.StopGame();
    rig.game.StartGame();
    EXPECT_EQ(rig.boxes.count("GAME START !"), 1);
    EXPECT_FALSE(rig.window.c.timer1);
    // Hiding label4, showing label3 and switching on the timer all come after the start box, so
    // all three are still undone.
    EXPECT_TRUE(rig.window.c.label4Visible);
    EXPECT_FALSE(rig.window.c.label3Visible[1]);
}

// The box announcing the first checkpoint runs its own event loop: whatever
// ends or replaces the game while it is up, the start goes no further.
enum class WhileAnnounced { NewStart, Stop, ProgramEnds };

// The names serve failure texts and the generated test names alike. GoogleTest allows no spaces in
// test names, so the words are run together.
std::string nameOf(WhileAnnounced what)
{
    switch (what) {
    case WhileAnnounced::NewStart: return "ANewStart";
    case WhileAnnounced::Stop: return "AStop";
    case WhileAnnounced::ProgramEnds: return "TheProgramEnding";
    }
    return "?";
}

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as the enum.
void PrintTo(WhileAnnounced what, std::ostream* out)
{
    *out << nameOf(what);
}

class FirstCheckpointBox : public ::testing::TestWithParam<WhileAnnounced> {};

TEST_P(FirstCheckpointBox, TheStartGoesNoFurtherOnceTheGameIsGone)
{
    Rig rig(14);
    bool done = false;
    rig.boxes.onShow = [&](const Box& box) {
        // A backward search from position 0 can match only at the very front, so this asks whether
        // the text starts with the heading. The flag matters for NewStart: the nested start shows
        // such a box too, and without the flag each box would start yet another game.
        if (done || box.text.rfind("第１のチェックポイントは", 0) != 0) {
            return;
        }
        done = true;
        switch (GetParam()) {
        case WhileAnnounced::NewStart:
            rig.game.StopGame();
            rig.game.StartGame();
            break;
        case WhileAnnounced::Stop: rig.game.StopGame(); break;
        case WhileAnnounced::ProgramEnds: rig.game.abandon(); break;
        }
    };
    rig.game.StartGame();

    ASSERT_TRUE(done);
    if (GetParam() == WhileAnnounced::NewStart) {
        // The new game announced its own first checkpoint and started once.
        ASSERT_EQ(rig.boxes.shown.size(), 3u);
        // Boxes 1 and 2 come from the nested start. Box 0 is not compared, because rig.state now
        // belongs to the new game and announcement() would build its text from the new
        // checkpoints.
        EXPECT_EQ(rig.boxes.shown[1], (Box{BoxKind::Plain, announcement(1, rig.state)}));
        EXPECT_EQ(rig.boxes.shown[2], (Box{BoxKind::Plain, "GAME START !"}));
        EXPECT_TRUE(rig.window.c.timer1);
        EXPECT_FALSE(rig.window.idle());
    } else {
        EXPECT_EQ(rig.boxes.shown.size(), 1u);
        EXPECT_EQ(rig.boxes.count("GAME START !"), 0);
        EXPECT_FALSE(rig.window.c.timer1);
        EXPECT_FALSE(rig.window.c.label3Visible[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstCheckpointBox,
                         ::testing::Values(WhileAnnounced::NewStart, WhileAnnounced::Stop,
                                           WhileAnnounced::ProgramEnds),
                         [](const auto& test) { return nameOf(test.param); });

// While a maze is built the position and the view are still those of the game
// before; here the last game ended facing its open exit.
TEST(StartGame, TurnsAndStepsDuringTheBuildDoNothing)
{
    Rig rig(13);
    // Without checkpoints the exit is open from the start, so the walker can go straight to it.
    rig.state.PointKazu = 0;
    rig.game.StartGame();
    Walker walker(rig);
    walker.walkToExitFacingEast();
    // A failed ASSERT inside the walker returns only from the walker's own method, so the test has
    // to ask for it here before it goes on.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // This step leaves the maze and runs the whole goal, replay included, before it returns. The
    // time in the box is zero because the rig's clock has not been moved.
    rig.game.StepForward();
    ASSERT_EQ(rig.boxes.count("GOAL !\r\n時間は\r\n00:00:00"), 1);

    bool pressed = false;
    rig.pump.onProcess = [&] {
        if (pressed) {
            return;
        }
        pressed = true;
        // A copy of all controls, so that a change to any one of them by the four commands shows
        // up in the comparison.
        const Controls before = rig.window.c;
        const int steps = rig.maze.TrackCount();
        rig.game.KeyCommand(vk::Space, 0);
        rig.game.StepForward();
        rig.game.TurnCommand(0, kShift);
        rig.game.KeyCommand(vk::Left, kShift);
        EXPECT_EQ(rig.window.c, before);
        EXPECT_EQ(rig.maze.TrackCount(), steps);
    };
    rig.game.StopGame();
    rig.game.StartGame();

    ASSERT_TRUE(pressed);
    EXPECT_EQ(rig.boxes.count("GOAL !\r\n時間は\r\n00:00:00"), 1);
    EXPECT_EQ(rig.boxes.count("GAME START !"), 2);
    EXPECT_TRUE(rig.window.c.timer1);
}

TEST(StartGame, AFailedBuildSaysSoAndStaysBuilding)
{
    Rig rig(8);
    rig.pump.onProcess = [&] {
        if (rig.pump.processed != 20) {
            return;
        }
        // Something has rewritten the grid under the walk: nothing is left to enter.
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) {
                if (rig.maze.Cell[y][x] == kUnentered) {
                    rig.maze.Cell[y][x] = kClosed;
                }
            }
        }
    };
    rig.game.StartGame();

    EXPECT_EQ(rig.boxes.shown, (std::vector<Box>{{BoxKind::Exclamation, kBuildFailedMessage}}));
    EXPECT_EQ(std::string(kBuildFailedMessage),
              "迷路がうまく作成出来ませんでした。\r\nゲームを中止するをクリックし,\r\n"
              "再度ゲームを開始するをクリックして下さい。");
    const Controls& c = rig.window.c;
    // The menus stay as they are during a build because the message tells the player to stop the
    // game and start again. The end of the test follows that advice.
    EXPECT_TRUE(rig.window.building());
    EXPECT_EQ(c.label4Caption, "");
    EXPECT_TRUE(c.label4Visible);
    EXPECT_EQ(c.label4Font, 16);
    EXPECT_FALSE(c.picture1Visible);
    EXPECT_FALSE(c.timer1);
    EXPECT_TRUE(rig.window.depthDump.lines().empty());

    rig.pump.onProcess = nullptr;
    rig.game.StopGame();
    rig.game.StartGame();
    EXPECT_EQ(rig.boxes.count("GAME START !"), 1);
}

TEST(StopGame, StopsTheGameAndLeavesTheRestAlone)
{
    Rig rig(9);
    rig.game.StartGame();
    rig.game.ToggleMap(kRightButton, kCtrl | kAlt);
    rig.game.TurnCommand(3, 0);
    // A stop hides entries 0 to 2 of this array. Entry 5 is switched on to show that a stop leaves
    // the others as they are.
    rig.window.c.image1Visible[5] = true;
    // Copied before the stop and then changed in just the fields a stop may touch, so comparing
    // the whole struct catches any other change.
    Controls expected = rig.window.c;
    const Maze maze = rig.maze;

    rig.game.StopGame();

    expected.menus = {true, false, true};
    expected.label4Visible = false;
    expected.image1Visible[0] = expected.image1Visible[1] = expected.image1Visible[2] = false;
    expected.timer1 = false;
    expected.label3Visible[1] = false;
    EXPECT_EQ(rig.window.c, expected);
    EXPECT_EQ(rig.maze.Heading, maze.Heading);
    EXPECT_EQ(rig.maze.WallFlag, maze.WallFlag);
    EXPECT_EQ(rig.maze.TrackX, maze.TrackX);
    // The map flag outlives the stop; it is the next StartGame that sets it back to 0.
    EXPECT_EQ(rig.state.MapFlag, 1);
}

TEST(ClockTick, ShowsTheTimeSinceTheStartAcrossMidnight)
{
    Rig rig(10);
    rig.clock.now = 86390.0;  // 23:59:50
    rig.game.StartGame();
    ASSERT_EQ(rig.maze.StartTime, 86390);

    rig.clock.now = 86390.4;
    rig.game.ClockTick();
    EXPECT_EQ(rig.window.c.label4Caption, "00:00:00");
    EXPECT_TRUE(rig.window.c.label4Visible);

    // 10 - 86390 is -86380, and adding the 86400 seconds of a day gives the 20 seconds shown.
    rig.clock.now = 10.0;  // 00:00:10
    rig.game.ClockTick();
    EXPECT_EQ(rig.window.c.label4Caption, "00:00:20");

    // The clock now reads 82665, which is 3725 seconds short of the start's time of day. The time
    // since the start is 86400 - 3725 = 82675 seconds, or 22 hours, 57 minutes and 55 seconds.
    rig.clock.now = 86390.0 - 3725.0;  // nearly a day later
    rig.game.ClockTick();
    EXPECT_EQ(rig.window.c.label4Caption, "22:57:55");
}

}  // namespace
}  // namespace maze::testing
