// Whole games on seeded mazes, from the start through the checkpoints to the
// goal and its replay, played with every kind of command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/play/PlayRig.h"

namespace maze::testing {
namespace {

// Plays seeded games from StartGame to the goal and compares boxes, panels, drawing and marker
// pictures with what the game state implies. Walker takes the player to the exit cell facing east,
// and one more forward command there ends the game and runs the replay before it returns. The
// expected values come from the maze and track of that run, so they must be read after StartGame
// or after the walk. Two further tests cover a game that crosses midnight and a track too long for
// a 16-bit count.
const std::string kAllCleared = "全てのチェックポイントはクリアしました\r\n出口は開かれました。";

struct GameCase {
    std::uint64_t seed;
    int columns;
    int rows;
    int pointKazu;
    int ldisp;
};

void PrintTo(const GameCase& c, std::ostream* out)
{
    *out << "seed " << c.seed;
}

class WholeGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGame, PlaysFromTheStartToTheGoal)
{
    const GameCase& p = GetParam();
    Rig rig(p.seed);
    rig.state.Xn = static_cast<std::int16_t>(p.columns);
    rig.state.Yn = static_cast<std::int16_t>(p.rows);
    rig.state.PointKazu = static_cast<std::int16_t>(p.pointKazu);
    rig.state.LdispFlag = static_cast<std::int16_t>(p.ldisp);
    // The quarter second tests how the start time is rounded. Kept whole, it would make the game
    // last 33723.5 - 30000.25 = 3723.25 seconds and show 01:02:03; the 01:02:04 expected below
    // needs a start of 30000.
    rig.clock.now = 30000.25;

    rig.game.StartGame();
    ASSERT_TRUE(rig.window.building());
    const GameState& s = rig.state;
    std::vector<Box> expected;
    if (p.pointKazu == 0) {
        EXPECT_EQ(rig.window.messages.lines(),
                  (std::vector<std::string>{"チェックポイントはありません", "出口は開かれています。"}));
    } else {
        expected.push_back({BoxKind::Plain, announcement(1, s)});
        EXPECT_EQ(rig.window.messages.lines().at(1),
                  "X=  " + std::to_string(s.PointX[1]) + ": Y=  " + std::to_string(s.PointY[1]) + "です。");
    }
    expected.push_back({BoxKind::Plain, "GAME START !"});
    // The first checkpoint is announced before "GAME START !", the others during the walk. With
    // three checkpoints the list is 1, start, 2, 3, all cleared.
    for (int n = 2; n <= p.pointKazu; ++n) {
        expected.push_back({BoxKind::Plain, announcement(n, s)});
    }
    if (p.pointKazu > 0) {
        expected.push_back({BoxKind::Plain, kAllCleared});
    }

    Walker walker(rig);
    walker.walkToExitFacingEast();
    // A fatal failure inside a helper ends only the helper, so the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(rig.window.c.label3Caption[0], "EXIT");
    EXPECT_EQ(rig.window.frontView(), 2);
    EXPECT_EQ(rig.state.PointState, p.pointKazu);
    EXPECT_EQ(rig.boxes.shown, expected);

    // 1 hour, 2 minutes and 3.5 seconds, which rounds to the even second.
    rig.clock.now = 30000.0 + 3723.5;
    // These snapshots separate what the goal adds from what the maze and the walk have already
    // recorded.
    const std::vector<Segment> walls = rig.window.canvas.segments;
    const std::size_t repaints = rig.window.repaints.size();
    const std::size_t holds = rig.pump.holds.size();
    const std::size_t markersBefore = rig.window.markersShown.size();
    std::vector<std::string> goalPanel;
    // The panel is empty again once the goal has finished, so its text is caught at the first
    // pause of the replay.
    rig.pump.onSleep = [&] {
        if (goalPanel.empty()) {
            goalPanel = rig.window.messages.lines();
        }
    };
    rig.game.KeyCommand(vk::Space, 0);

    expected.push_back({BoxKind::Exclamation, "GOAL !\r\n時間は\r\n01:02:04"});
    expected.push_back({BoxKind::Information, kClosing});
    EXPECT_EQ(rig.boxes.shown, expected);
    EXPECT_EQ(goalPanel, (std::vector<std::string>{"脱出成功です。", "今、軌跡を描いています。"}));
    EXPECT_EQ(rig.window.repaints.size(), repaints) << "no walking at the goal";
    EXPECT_EQ(rig.pump.holds.size(), holds) << "no frame held at the goal";

    // The state the goal leaves.
    const Controls& c = rig.window.c;
    EXPECT_TRUE(rig.window.idle());
    EXPECT_TRUE(c.picture1Visible);
    EXPECT_FALSE(c.shape1Visible);
    EXPECT_TRUE(rig.window.messages.lines().empty());
    EXPECT_EQ(c.label6, (std::array{kLabelAtRest, kLabelAtRest, kLabelAtRest, kLabelAtRest}));
    EXPECT_EQ(c.label1Left, c.picture1.left + c.picture1.width);
    EXPECT_EQ(c.label1Top, c.picture1.top + c.picture1.height - kExitHeight);
    EXPECT_FALSE(c.timer1);
    EXPECT_FALSE(c.label3Visible[1]);
    EXPECT_EQ(c.label3Caption[1], "進行方向は E ");
    EXPECT_FALSE(c.label4Visible);
    EXPECT_FALSE(c.image1Visible[0] || c.image1Visible[1] || c.image1Visible[2]);
    EXPECT_EQ(s.PosX, p.columns);
    EXPECT_EQ(s.PosY, p.rows);
    // Going out through the exit adds no track entry: the last one is still the exit cell.
    EXPECT_EQ(rig.maze.TrackX.back(), p.columns);
    EXPECT_EQ(rig.maze.TrackY.back(), p.rows);

    // The replay: a dotted path from the western edge through every centre
    // of the track and out through the exit, one pause per entry and one more.
    const int n = rig.maze.TrackCount();
    const double w = s.CellW, h = s.CellH;
    std::vector<Segment> path(rig.window.canvas.segments.begin() + static_cast<long>(walls.size()),
                              rig.window.canvas.segments.end());
    // One line in from the edge, n - 1 between the centres and one out make n + 1. Track entries
    // are read from index 1, so path[i - 1] joins entries i - 1 and i.
    ASSERT_EQ(path.size(), static_cast<std::size_t>(n + 1));
    // Columns count from 1, so the centre lies half a cell back from the right edge: column 3 with
    // cells 20 wide gives 60 - 10 = 50.
    auto centreX = [&](int i) { return rig.maze.TrackX[i] * w - w / 2; };
    auto centreY = [&](int i) { return rig.maze.TrackY[i] * h - h / 2; };
    EXPECT_EQ(path.front(), (Segment{0, h / 2, w / 2, h / 2, Ink::Pen, LineStyle::Dotted}));
    for (int i = 2; i <= n; ++i) {
        EXPECT_EQ(path[static_cast<std::size_t>(i - 1)], (Segment{centreX(i - 1), centreY(i - 1), centreX(i),
                                                                  centreY(i), Ink::Pen, LineStyle::Dotted}));
    }
    EXPECT_EQ(path.back(), (Segment{centreX(n), centreY(n), p.columns * w, p.rows * h - h / 2, Ink::Pen,
                                    LineStyle::Dotted}));
    EXPECT_EQ(rig.pump.sleeps.size(), static_cast<std::size_t>(n));
    // The four marker pictures end one column beyond the exit, in the last row, inset by 2 on each
    // side; hence the width and height less 4.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.image2[i],
                  (PixelRect{p.columns * s.CellW + 2, (p.rows - 1) * s.CellH + 2, s.CellW - 4, s.CellH - 4}));
    }

    // The seal's mouth shuts and opens on every move; it faces east after an
    // east move and west after a west move.
    std::vector<int> shown(rig.window.markersShown.begin() + static_cast<long>(markersBefore),
                           rig.window.markersShown.end());
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(shown[0], 0);
    for (int i = 2; i <= n; ++i) {
        const int marker = shown[static_cast<std::size_t>(i - 1)];
        // Markers 0 and 1 face east, 2 and 3 west, and the odd one of each pair comes at even i. A
        // first move east therefore shows 1, a first move west 3. Moves north or south are checked
        // for the alternation alone.
        EXPECT_EQ(marker == 1 || marker == 3, i % 2 == 0) << "move " << i - 1;
        const int dx = rig.maze.TrackX[i] - rig.maze.TrackX[i - 1];
        if (dx > 0) {
            EXPECT_LE(marker, 1) << "move " << i - 1;
        } else if (dx < 0) {
            EXPECT_GE(marker, 2) << "move " << i - 1;
        }
    }

    // Nothing acts once the game is over.
    const int steps = rig.maze.TrackCount();
    rig.game.KeyCommand(vk::Left, kShift);
    rig.game.StepForward();
    EXPECT_EQ(rig.maze.TrackCount(), steps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame,
                         ::testing::Values(GameCase{1, 8, 8, 0, 1}, GameCase{2, 8, 8, 1, 1},
                                           GameCase{3, 8, 8, 5, 1}, GameCase{4, 12, 12, 3, 0},
                                           GameCase{5, 5, 5, 5, 1}, GameCase{6, 20, 20, 5, 1},
                                           // Wider than high and higher than wide, so
                                           // that a column taken for a row shows.
                                           GameCase{7, 5, 8, 3, 1}, GameCase{8, 8, 5, 3, 1}),
                         [](const auto& test) {
                             // The fourth case, for example, becomes Seed4Size12x12Points3Hidden.
                             const GameCase& c = test.param;
                             return "Seed" + std::to_string(c.seed) + "Size" + std::to_string(c.columns) + "x"
                                    + std::to_string(c.rows) + "Points" + std::to_string(c.pointKazu)
                                    + (c.ldisp ? "" : "Hidden");
                         });

TEST(Goal, TheTimeRunsAcrossMidnight)
{
    Rig rig(21);
    rig.state.PointKazu = 0;
    rig.clock.now = 86370.0;  // 23:59:30
    rig.game.StartGame();
    Walker walker(rig);
    walker.walkToExitFacingEast();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The clock has gone back to a smaller value: 40 - 86370 is -86330, and adding the 86400
    // seconds of a day gives 70, or 00:01:10.
    rig.clock.now = 40.0;  // 00:00:40
    rig.game.StepForward();
    EXPECT_EQ(rig.boxes.count("GOAL !\r\n時間は\r\n00:01:10"), 1);
    EXPECT_TRUE(rig.window.idle());
}

// 32767 is the largest 16-bit signed value, so a track count or replay index of that width would
// overflow here.
TEST(Goal, AWalkOfMoreThan32767StepsIsReplayedWhole)
{
    Rig rig(22);
    rig.state.PointKazu = 0;
    rig.game.StartGame();
    // Back and forth between the entrance and the next cell of the route.
    const int east = rig.maze.Cell[1][2] == 2;
    rig.game.TurnCommand(east ? 0 : 3, 0);
    ASSERT_EQ(rig.window.c.label3Caption[0], "通路");
    for (int i = 0; i < 33000; ++i) {
        rig.game.StepForward();
        // Turning back without Shift does not step, so each round moves one cell. The even 33000
        // rounds end at the entrance, with 33000 entries added to the starting one.
        rig.game.TurnCommand(1, 0);
    }
    ASSERT_EQ(rig.maze.TrackCount(), 33001);
    ASSERT_EQ(rig.state.PosX, 1);
    ASSERT_EQ(rig.state.PosY, 1);
    Walker walker(rig);
    walker.walkToExitFacingEast();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const int n = rig.maze.TrackCount();
    ASSERT_GT(n, 33001);
    const std::size_t walls = rig.window.canvas.segments.size();

    rig.game.StepForward();

    EXPECT_EQ(rig.window.canvas.segments.size() - walls, static_cast<std::size_t>(n + 1));
    EXPECT_EQ(rig.pump.sleeps.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(rig.boxes.count("もう一度ゲームをするときは\r\n「ゲーム開始」を押して下さい"), 1);
    EXPECT_EQ(rig.window.c.image2[0].left, 8 * rig.state.CellW + 2);
    EXPECT_TRUE(rig.window.idle());
}

}  // namespace
}  // namespace maze::testing
