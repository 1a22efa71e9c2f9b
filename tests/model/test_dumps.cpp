// The depth and wall dumps: one printed line per maze row, fixed-width groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Dumps.h"
#include "tests/fakes/Panels.h"

namespace maze {
namespace {

using testing::RecordingPanel;

// Sets up a 5 x 3 maze inside a grid filled with 99 and 1, so a dump that reads past Xn or Yn
// shows up as extra groups or rows in the compared lines.
class Dumps : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.Xn = 5;
        state.Yn = 3;
        // What a larger maze left around the small one is never printed.
        for (auto& row : maze.Cell) {
            row.fill(99);
        }
        for (auto& row : maze.Wall) {
            row.fill(1);
        }
        // Has to come before the tables are copied in, since it rewrites every cell of the maze.
        ResetCells(state, maze);
        const std::int16_t depths[3][5] = {{1, -2, 0, 15, 1234}, {-1, 999, 1000, 7, -15}, {0, 0, 0, 0, 0}};
        const std::uint8_t walls[3][5] = {{3, 0, 2, 1, 0}, {0, 0, 0, 0, 0}, {2, 2, 1, 1, 3}};
        for (int y = 1; y <= 3; ++y) {
            for (int x = 1; x <= 5; ++x) {
                maze.Cell[y][x] = depths[y - 1][x - 1];
                maze.Wall[y][x] = walls[y - 1][x - 1];
            }
        }
        // Takes transcript entry 0, so the tests expect the clear at entry 1 and no trace of this
        // text in the lines.
        panel.print("left from before");
    }
    GameState state;
    Maze maze;
    RecordingPanel panel;
};

// The width is a minimum: 1234 keeps its four digits and widens the row, while the minus sign
// takes one of the three places, so -2 prints as -02.
TEST_F(Dumps, DepthsAsBlankAndThreeDigitsClosedCellsAsMinusTwoDigits)
{
    DumpDepths(state, maze, panel);
    EXPECT_EQ(panel.transcript.at(1), "clear");
    EXPECT_EQ(panel.lines, (std::vector<std::string>{" 001 -02 000 015 1234", " -01 999 1000 007 -15",
                                                     " 000 000 000 000 000"}));
}

TEST_F(Dumps, WallsAsBlankAndTwoDigits)
{
    DumpWalls(state, maze, panel);
    EXPECT_EQ(panel.transcript.at(1), "clear");
    EXPECT_EQ(panel.lines,
              (std::vector<std::string>{" 03 00 02 01 00", " 00 00 00 00 00", " 02 02 01 01 03"}));
}

TEST_F(Dumps, LargestMazeGivesSixtyLinesOfSixtyGroups)
{
    // A depth group is four characters, so 60 x 4 = 240; a wall group is three, so 60 x 3 = 180.
    // The second count of 60 also needs the wall dump to clear the depth lines.
    state.Xn = state.Yn = 60;
    ResetCells(state, maze);
    DumpDepths(state, maze, panel);
    ASSERT_EQ(panel.lines.size(), 60u);
    for (const std::string& line : panel.lines) {
        EXPECT_EQ(line.size(), 240u);
    }
    DumpWalls(state, maze, panel);
    ASSERT_EQ(panel.lines.size(), 60u);
    EXPECT_EQ(panel.lines.back().size(), 180u);
}

}  // namespace
}  // namespace maze
