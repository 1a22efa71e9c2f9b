// The two resets at the start of a game: what they write and what they leave.
#include <gtest/gtest.h>

#include "model/GameState.h"
#include "tests/model/Building.h"

namespace maze {
namespace {

struct Size {
    std::int16_t w;
    std::int16_t h;
};

// Lets a failing case name its parameter as 60x5 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Size& size)
{
    return out << size.w << "x" << size.h;
}

// Fills both grids with values the resets do not write, so each test can tell a written cell from
// an untouched one by comparing the whole grid.
class Resets : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override
    {
        state.Xn = GetParam().w;
        state.Yn = GetParam().h;
        for (auto& row : maze.Cell) {
            row.fill(kLeftOver);
        }
        for (auto& row : maze.Wall) {
            row.fill(3);
        }
    }
    static constexpr std::int16_t kLeftOver = 77;
    GameState state;
    Maze maze;
};

// Walks every index up to kGridSize, not just the maze. For 5 x 5, indexes 1 to 5 must be
// unentered, 0 and 6 belong to the ring, and a cell with index 7 or more must still hold 77.
TEST_P(Resets, ResetCellsWritesTheMazeAndItsRingOnly)
{
    ResetCells(state, maze);
    const int w = state.Xn, h = state.Yn;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const bool inside = x >= 1 && x <= w && y >= 1 && y <= h;
            const bool ring = x >= 0 && x <= w + 1 && y >= 0 && y <= h + 1 && !inside;
            const std::int16_t expected = inside ? kUnentered : ring ? kBorder : kLeftOver;
            ASSERT_EQ(maze.Cell[y][x], expected) << "Cell(" << y << ", " << x << ")";
        }
    }
}

// The tables must be cleared in full whatever PointKazu says: width 8 gives 2 and width 60 gives
// 0, yet all slots are checked. PointState and the depth grid have to survive, so a new game needs
// ResetCells as well.
TEST_P(Resets, ClearBoardZeroesTheMazeWallsAndResetsTheTables)
{
    state.PointKazu = static_cast<std::int16_t>(GetParam().w % 6);
    state.PointState = 2;
    state.PointDepth = {4, 5, 6, 7, 8, 9};
    state.PointX = {1, 2, 3, 4, 5, 6};
    state.PointY = {6, 5, 4, 3, 2, 1};
    ClearBoard(state, maze);
    const int w = state.Xn, h = state.Yn;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const bool inside = x >= 1 && x <= w && y >= 1 && y <= h;
            ASSERT_EQ(maze.Wall[y][x], inside ? 0 : 3) << "Wall(" << y << ", " << x << ")";
        }
    }
    // Slot 0 is included although checkpoints count from 1.
    for (int k = 0; k <= kMaxPoints; ++k) {
        EXPECT_EQ(state.PointDepth[k], kNoPoint) << k;
        EXPECT_EQ(state.PointX[k], 0) << k;
        EXPECT_EQ(state.PointY[k], 0) << k;
    }
    EXPECT_EQ(state.PointState, 2);
    EXPECT_EQ(maze.Cell[1][1], kLeftOver);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Resets,
                         ::testing::Values(Size{5, 5}, Size{8, 8}, Size{60, 60}, Size{60, 5}, Size{5, 60},
                                           Size{13, 7}));

// An 8 x 8 maze with its ring covers indexes 0 to 9, so anything with an index of 10 or more keeps
// the depths of the 20 x 20 maze, up to that maze's own ring at 21.
TEST(ResetsBetweenGames, SmallMazeAfterLargeLeavesTheRestOfTheLargeOne)
{
    GameState state;
    Maze maze;
    state.Xn = state.Yn = 20;
    SeededRandom random(7);
    ASSERT_EQ(testing::buildDepths(state, maze, random).outcome, BuildOutcome::Built);
    const auto before = maze.Cell;

    state.Xn = state.Yn = 8;
    ClearBoard(state, maze);
    ResetCells(state, maze);
    EXPECT_EQ(maze.Cell[10][10], before[10][10]);
    for (int i = 10; i <= 21; ++i) {
        EXPECT_EQ(maze.Cell[i][i], before[i][i]) << i;
        EXPECT_EQ(maze.Cell[i][3], before[i][3]) << i;
        EXPECT_EQ(maze.Cell[3][i], before[3][i]) << i;
    }
    EXPECT_EQ(maze.Cell[9][9], kBorder);
    EXPECT_EQ(maze.Cell[8][8], kUnentered);
}

}  // namespace
}  // namespace maze
