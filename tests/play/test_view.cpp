// Turning and the view of what lies ahead, on small hand-made wall grids.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/play/PlayRig.h"

namespace maze::testing {
namespace {

// Checks what a turn command does to the heading, wall flag, captions and view pictures, and when
// it also takes a step. The table cases place the player in a 5 x 5 grid, set a few wall bits and
// send a forward command without Shift, so the view is worked out while heading and position stay.
// TurnHeading is compared directly with a table. The Turning tests send commands in sequence, so a
// result there can depend on the heading, position and pictures left by the command before.
struct WallBits {
    // Bit 1 closes the east side of cell (x, y) and bit 2 its south side, so a north or west wall
    // is set on the neighbour: the wall north of (3, 3) is {2, 3, 2}, row 2, column 3.
    int y, x, bits;
};

struct ViewCase {
    const char* name;
    int x, y;
    char heading;
    std::vector<WallBits> walls;
    // The exit opens once pointState has reached pointKazu: 2 of 2 gives EXIT, 1 of 2 a wall in
    // the same cell.
    int pointKazu, pointState;
    const char* ahead;
    int front;
    std::set<int> visible;  // every view picture starts visible
    int wallFlag;
};

// A 5 x 5 maze with no walls but the ones a case sets.
class View : public ::testing::TestWithParam<ViewCase> {
protected:
    void SetUp() override
    {
        rig.state.Xn = 5;
        rig.state.Yn = 5;
        rig.setRunning();
        // With the pictures all visible beforehand, one that the command fails to hide shows up in
        // the comparison.
        rig.window.c.image1Visible.fill(true);
    }
    Rig rig;
};

// Test names already say which case it is.
void PrintTo(const ViewCase& c, std::ostream* out)
{
    *out << c.name;
}

// A wall hides pictures 1, 5, 6 and 7 but leaves 2, 3 and 4 as they were; the exit hides none,
// hence kAll.
const std::set<int> kWallView{0, 2, 3, 4};
const std::set<int> kAll{0, 1, 2, 3, 4, 5, 6, 7};

// An open passage gives 1 with both sides closed, 5 with the right open, 6 with the left open and
// 7 with both. Sides turn with the heading: facing south from (3, 3) with the east wall set, the
// left is closed and west on the right is open, so 5. The outer edge counts as closed without a
// bit.
const ViewCase kViewCases[] = {
    {"WallEastByBit", 3, 3, 'E', {{3, 3, 1}}, 0, 0, "壁", 0, kWallView, 1},
    {"WallNorthByBit", 3, 3, 'N', {{2, 3, 2}}, 0, 0, "壁", 0, kWallView, 1},
    {"WallSouthByBit", 3, 3, 'S', {{3, 3, 2}}, 0, 0, "壁", 0, kWallView, 1},
    {"WallWestByBit", 3, 3, 'W', {{3, 2, 1}}, 0, 0, "壁", 0, kWallView, 1},
    {"Corridor", 3, 3, 'E', {{2, 3, 2}, {3, 3, 2}}, 0, 0, "通路", 1, {1}, 0},
    {"OpeningLeft", 3, 3, 'E', {{3, 3, 2}}, 0, 0, "通路", 6, {6}, 0},
    {"OpeningRight", 3, 3, 'E', {{2, 3, 2}}, 0, 0, "通路", 5, {5}, 0},
    {"OpeningsBothSides", 3, 3, 'E', {}, 0, 0, "通路", 7, {7}, 0},
    {"SouthWithWestOnTheRight", 3, 3, 'S', {{3, 3, 1}}, 0, 0, "通路", 5, {5}, 0},
    {"WestWithSouthOnTheLeft", 3, 3, 'W', {{2, 3, 2}}, 0, 0, "通路", 6, {6}, 0},
    {"NorthInLastColumnRightClosed", 5, 3, 'N', {{3, 4, 1}}, 0, 0, "通路", 1, {1}, 0},
    {"EastAlongNorthEdgeLeftClosed", 3, 1, 'E', {}, 0, 0, "通路", 5, {5}, 0},
    {"OpenExit", 5, 5, 'E', {}, 0, 0, "EXIT", 2, kAll, 0},
    {"ExitAfterLastCheckpoint", 5, 5, 'E', {}, 2, 2, "EXIT", 2, kAll, 0},
    {"ClosedExit", 5, 5, 'E', {}, 2, 1, "壁", 0, kWallView, 1},
    {"NorthEdge", 3, 1, 'N', {}, 0, 0, "壁", 0, kWallView, 1},
    {"SouthEdge", 3, 5, 'S', {}, 0, 0, "壁", 0, kWallView, 1},
    {"WestEdge", 1, 3, 'W', {}, 0, 0, "壁", 0, kWallView, 1},
    {"EastEdgeAwayFromExit", 5, 3, 'E', {}, 0, 0, "壁", 0, kWallView, 1},
    {"Entrance", 1, 1, 'W', {}, 0, 0, "壁", 0, kWallView, 1},
};

TEST_P(View, ShowsWhatLiesAhead)
{
    const ViewCase& c = GetParam();
    for (const WallBits& w : c.walls) {
        rig.maze.Wall[w.y][w.x] = static_cast<std::uint8_t>(w.bits);
    }
    rig.state.PosX = static_cast<std::int16_t>(c.x);
    rig.state.PosY = static_cast<std::int16_t>(c.y);
    rig.state.PointKazu = static_cast<std::int16_t>(c.pointKazu);
    rig.state.PointState = static_cast<std::int16_t>(c.pointState);
    rig.maze.Heading = c.heading;
    // Starts from the opposite of the expected flag, so the check passes only if the command
    // writes it.
    rig.maze.WallFlag = static_cast<std::int16_t>(1 - c.wallFlag);

    rig.game.TurnCommand(0, 0);

    EXPECT_EQ(rig.maze.Heading, c.heading);
    EXPECT_EQ(rig.window.c.label3Caption[0], c.ahead);
    EXPECT_EQ(rig.window.c.label3Caption[1], std::string("進行方向は ") + c.heading + " ");
    EXPECT_EQ(rig.maze.WallFlag, c.wallFlag);
    EXPECT_EQ(rig.window.c.image1Order.back(), c.front);
    EXPECT_EQ(rig.window.visibleViews(), c.visible);
    EXPECT_EQ(rig.window.c.label6, (std::array{kLabelPressed, kLabelAtRest, kLabelAtRest, kLabelAtRest}));
    EXPECT_EQ(rig.state.PosX, c.x);  // a forward command never steps by itself
}

INSTANTIATE_TEST_SUITE_P(Cases, View, ::testing::ValuesIn(kViewCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TurnHeading, FollowsTheTurnTable)
{
    const char* headings = "NSWE";
    // Rows are headings, columns the commands forward, back, left and right, and results the codes
    // 0 N, 1 S, 2 W, 3 E. Left of west is south: row 2, column 2 holds 1.
    const int expected[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 1, 0}, {3, 2, 0, 1}};
    for (int h = 0; h < 4; ++h) {
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(Game::TurnHeading(headings[h], index), expected[h][index])
                << headings[h] << " command " << index;
        }
    }
    // An unknown heading gives 0. Lower-case 'e' is unknown too, otherwise forward would give 3.
    EXPECT_EQ(Game::TurnHeading('X', 3), 0);
    EXPECT_EQ(Game::TurnHeading('e', 0), 0);
}

class Turning : public MiddleOfField {};

TEST_F(Turning, TwoBacksOrFourLeftsGiveTheHeadingBack)
{
    for (char start : std::string("NSWE")) {
        rig.maze.Heading = start;
        rig.game.TurnCommand(1, 0);
        EXPECT_NE(rig.maze.Heading, start);
        rig.game.TurnCommand(1, 0);
        EXPECT_EQ(rig.maze.Heading, start);
        std::set<char> seen;
        // Collecting the headings proves that four lefts pass through four different ones, not
        // merely end where they began.
        for (int i = 0; i < 4; ++i) {
            rig.game.TurnCommand(2, 0);
            seen.insert(rig.maze.Heading);
        }
        EXPECT_EQ(rig.maze.Heading, start);
        EXPECT_EQ(seen.size(), 4u);
    }
}

TEST_F(Turning, ThePressedLabelIsHighlightedNotTheHeading)
{
    rig.maze.Heading = 'S';
    rig.game.TurnCommand(3, 0);  // right of south is west
    EXPECT_EQ(rig.maze.Heading, 'W');
    EXPECT_EQ(rig.window.c.label6, (std::array{kLabelAtRest, kLabelAtRest, kLabelAtRest, kLabelPressed}));
}

TEST_F(Turning, APressWithNoGameChangesNothing)
{
    rig.window.c.menus = {true, false, true};
    rig.maze.Heading = 'N';
    rig.maze.WallFlag = 1;
    const Controls before = rig.window.c;
    for (int index = 0; index < 4; ++index) {
        // Shift is held so that a step would show as well if the press were acted on.
        rig.game.TurnCommand(index, kShift);
    }
    EXPECT_EQ(rig.window.c, before);
    EXPECT_EQ(rig.maze.Heading, 'N');
    EXPECT_EQ(rig.maze.WallFlag, 1);
    EXPECT_EQ(rig.state.PosX, 3);
}

TEST_F(Turning, ShiftAloneStepsWhereThePassageIsOpen)
{
    rig.maze.Heading = 'N';
    rig.game.TurnCommand(2, kShift);  // left of north: west, open
    EXPECT_EQ(rig.maze.Heading, 'W');
    EXPECT_EQ(rig.state.PosX, 2);
    EXPECT_EQ(rig.maze.TrackCount(), 1);

    rig.game.TurnCommand(2, kShift | kCtrl);  // south, open, but Ctrl too
    EXPECT_EQ(rig.maze.Heading, 'S');
    EXPECT_EQ(rig.state.PosY, 3);

    rig.maze.Wall[3][1] = kEastWall;  // closes the west side of (2, 3)
    rig.game.TurnCommand(3, kShift);  // right of south: west, now a wall
    EXPECT_EQ(rig.maze.Heading, 'W');
    EXPECT_EQ(rig.window.c.label3Caption[0], "壁");
    EXPECT_EQ(rig.state.PosX, 2);
    EXPECT_EQ(rig.maze.TrackCount(), 1);
}

TEST_F(Turning, TheExitViewStaysBehindAWallAndGoesForACorridor)
{
    rig.state.PosX = 5;
    rig.state.PosY = 5;
    rig.maze.Heading = 'E';
    rig.game.TurnCommand(0, 0);
    ASSERT_EQ(rig.window.c.label3Caption[0], "EXIT");

    rig.game.TurnCommand(3, 0);  // south: the edge
    EXPECT_EQ(rig.window.c.label3Caption[0], "壁");
    EXPECT_EQ(rig.window.frontView(), 0);
    // Picture 2 is left over from the exit view, since a wall does not hide it; the passage view
    // below does.
    EXPECT_TRUE(rig.window.c.image1Visible[2]);

    rig.game.TurnCommand(3, 0);  // west: open, with north open on the right
    EXPECT_EQ(rig.window.c.label3Caption[0], "通路");
    EXPECT_EQ(rig.window.visibleViews(), std::set<int>{5});
}

}  // namespace
}  // namespace maze::testing
