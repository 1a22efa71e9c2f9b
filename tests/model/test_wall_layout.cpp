// The four wall passes on a hand-made maze: every segment drawn, every wall
// bit written, the random draws they take, and the central cross by size.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/WallLayout.h"
#include "tests/fakes/Canvases.h"
#include "tests/fakes/PixelCanvas.h"
#include "tests/fakes/Randoms.h"

namespace maze {
namespace {

using testing::PixelCanvas;
using testing::RecordingCanvas;
using testing::ScriptedRandom;

using Calls = std::vector<std::string>;
using WallRows = std::array<std::array<int, 5>, 4>;

// Five columns, four rows, 10 x 8 pixels a cell. The route runs 1..12 from
// (1, 1) to (5, 4); (1, 2) was never entered, so it stays open to the entrance.
class HandMadeMaze : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.Xn = 5;
        state.Yn = 4;
        state.CellW = 10;
        state.CellH = 8;
        // The size goes in first because ResetCells receives the state, and the depths come after
        // it so that the reset cannot overwrite them.
        ResetCells(state, maze);
        const int depths[4][5] = {
            {1, 2, -2, 6, 7},
            {0, 3, 4, 5, 8},
            {-2, -2, 0, 10, 9},
            {0, -2, -2, 11, 12},
        };
        for (int y = 1; y <= 4; ++y) {
            for (int x = 1; x <= 5; ++x) {
                // The table counts from 0 and the maze from 1, row first: depths[0][2], a -2,
                // lands in Cell[1][3], which is column 3 of row 1.
                maze.Cell[y][x] = static_cast<std::int16_t>(depths[y - 1][x - 1]);
            }
        }
    }

    void expectWalls(const WallRows& rows) const
    {
        for (int y = 1; y <= 4; ++y) {
            for (int x = 1; x <= 5; ++x) {
                EXPECT_EQ(maze.Wall[y][x], rows[y - 1][x - 1]) << "Wall(" << y << ", " << x << ")";
            }
        }
    }

    // Inner boxed-in corners draw one number each, then the last column and
    // the last row one for each single wall there.
    ScriptedRandom random{{0.2, 0.7, 0.5, 0.49, 0.9, 0.1, 0.3, 0.6, 0.4, 0.5}};
    GameState state;
    Maze maze;
};

// The passes run in order on one maze, so each expected table still holds the bits of the passes
// before it: 2 is a south wall, 1 an east wall, 3 both. Neighbours whose depths follow each other
// stay open, such as 2 above 3 in column 2, while -2 above 4 in column 3 gets a wall.
TEST_F(HandMadeMaze, EachPassDrawsItsSegmentsAndSetsItsBits)
{
    RecordingCanvas canvas;
    DrawSouthWalls(5, 4, state, maze, canvas);
    // Cell sides lie at multiples of the cell size, so the south side of row 2 is at 2 * 8 = 16.
    // The outer south edge is drawn at 31 instead of 32, the last pixel row of a map 4 * 8 pixels
    // high.
    EXPECT_EQ(canvas.calls, (Calls{"width 1", "pen 0 16 10 16", "pen 0 24 10 24", "pen 10 16 20 16",
                                   "pen 10 24 20 24", "pen 20 8 30 8", "pen 20 16 30 16", "pen 20 24 30 24",
                                   "pen 30 16 40 16", "pen 40 24 50 24", "pen 0 0 50 0", "pen 0 31 50 31"}));
    expectWalls({{{0, 0, 2, 0, 0}, {2, 2, 2, 2, 0}, {2, 2, 2, 0, 2}, {0, 0, 0, 0, 0}}});

    canvas.calls.clear();
    DrawEastWalls(5, 4, state, maze, canvas);
    // The last two lines are the outer edges with their gaps: the west one starts at 8, below row
    // 1, and the east one stops at 24, above row 4.
    EXPECT_EQ(canvas.calls,
              (Calls{"width 1", "pen 20 0 20 8", "pen 30 0 30 8", "pen 10 8 10 16", "pen 40 8 40 16",
                     "pen 10 16 10 24", "pen 20 16 20 24", "pen 30 16 30 24", "pen 10 24 10 32",
                     "pen 20 24 20 32", "pen 30 24 30 32", "pen 0 8 0 32", "pen 49 0 49 24"}));
    expectWalls({{{0, 1, 3, 0, 0}, {3, 2, 2, 3, 0}, {3, 3, 3, 0, 2}, {1, 1, 1, 0, 0}}});

    canvas.calls.clear();
    OpenRandomWalls(5, 4, state, maze, canvas, random);
    // The first six numbers go to the corners column by column: below 0.5 the south wall falls,
    // otherwise the east one, so 0.5 opens an east wall and 0.49 a south wall. The last four
    // decide on single walls, where 0.3 and 0.4 open and 0.6 and 0.5 leave the wall standing.
    // Erasing starts one pixel in, which spares the line that crosses there.
    EXPECT_EQ(canvas.calls, (Calls{"width 1", "eraser 1 16 10 16", "eraser 10 17 10 24", "eraser 20 17 20 24",
                                   "eraser 21 8 30 8", "eraser 30 17 30 24", "eraser 31 16 40 16",
                                   "eraser 41 24 49 24", "eraser 20 25 20 31"}));
    expectWalls({{{0, 1, 1, 0, 0}, {1, 2, 2, 1, 0}, {2, 2, 2, 0, 0}, {1, 0, 1, 0, 0}}});
    EXPECT_EQ(random.draws, 10u);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.reseedsBeforeFirstDraw, 1);

    // (3, 2) lost its east wall at random and gets it back on the central column.
    canvas.calls.clear();
    CloseCentreWalls(5, 4, state, maze, canvas);
    // For five columns and four rows the cross is the east side of column 2 and the south side of
    // row 2. Only the two walls opened at random are drawn again; walls still standing get no
    // second line, and the route's passage from depth 3 to 4 stays open.
    EXPECT_EQ(canvas.calls, (Calls{"pen 20 16 20 24", "pen 0 16 10 16"}));
    expectWalls({{{0, 1, 1, 0, 0}, {3, 2, 2, 1, 0}, {2, 3, 2, 0, 0}, {1, 0, 1, 0, 0}}});
    EXPECT_EQ(random.reseeds, 1);
}

TEST_F(HandMadeMaze, MapLeavesTheEntranceAndExitGapsInTheEdge)
{
    PixelCanvas map(50, 32);
    DrawSouthWalls(5, 4, state, maze, map);
    DrawEastWalls(5, 4, state, maze, map);
    OpenRandomWalls(5, 4, state, maze, map, random);
    CloseCentreWalls(5, 4, state, maze, map);
    const auto pen = [&](int x, int y) { return map.at(x, y) == PixelCanvas::kPen; };
    for (int y = 0; y < 32; ++y) {
        // Pixel 0 of the west edge belongs to the north edge line, so it is set although the
        // entrance gap covers rows 0 to 7.
        EXPECT_EQ(pen(0, y), y == 0 || y >= 8) << "west edge at " << y;
        // At height 24 the east edge ends and the south wall of column 5, row 3 was drawn and
        // erased again, so this pixel is left out of the check.
        if (y != 24) {
            EXPECT_EQ(pen(49, y), y < 24 || y == 31) << "east edge at " << y;
        }
    }
    EXPECT_EQ(map.offMap, 0);
}

// The east walls stand in one column from firstRow to lastRow, the south walls in one row from
// firstColumn to lastColumn, both ends included.
struct Cross {
    std::int16_t w, h;
    int column, firstRow, lastRow;
    int row, firstColumn, lastColumn;
};

// GoogleTest finds this by its name and uses it to show the parameter of a failing case.
void PrintTo(const Cross& c, std::ostream* out)
{
    *out << c.w << "x" << c.h;
}

class CentralCross : public ::testing::TestWithParam<Cross> {};

// With nothing on the route every passage across the cross gets its wall.
TEST_P(CentralCross, ClosesExactlyTheCrossOnAMazeWithoutRoute)
{
    const Cross& c = GetParam();
    GameState state;
    state.Xn = c.w;
    state.Yn = c.h;
    state.CellW = state.CellH = 4;
    Maze maze;
    ResetCells(state, maze);
    RecordingCanvas canvas;
    CloseCentreWalls(c.w, c.h, state, maze, canvas);
    int drawn = 0;
    // The whole grid is compared, border included, so a wall bit written outside the cross fails
    // too.
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const bool east = x == c.column && y >= c.firstRow && y <= c.lastRow;
            const bool south = y == c.row && x >= c.firstColumn && x <= c.lastColumn;
            ASSERT_EQ(maze.Wall[y][x], (east ? kEastWall : 0) | (south ? kSouthWall : 0))
                << "Wall(" << y << ", " << x << ")";
            // The cell where both arms meet counts twice, as it gets two lines: 5 x 5 gives 3 + 3
            // = 6 calls.
            drawn += east + south;
        }
    }
    EXPECT_EQ(static_cast<int>(canvas.calls.size()), drawn);
    EXPECT_EQ(canvas.calls.front(),
              "pen " + std::to_string(c.column * 4) + " " + std::to_string((c.firstRow - 1) * 4) + " "
                  + std::to_string(c.column * 4) + " " + std::to_string(c.firstRow * 4));
}

// The arms lie at half the size and run from a quarter to three quarters of it, rounded down: for
// 5 that is 2, and 1 to 3. The two oblong sizes would show width and height being mixed up.
INSTANTIATE_TEST_SUITE_P(
    BySize, CentralCross,
    ::testing::Values(Cross{5, 5, 2, 1, 3, 2, 1, 3}, Cross{8, 8, 4, 2, 6, 4, 2, 6},
                      Cross{12, 12, 6, 3, 9, 6, 3, 9}, Cross{20, 20, 10, 5, 15, 10, 5, 15},
                      Cross{60, 60, 30, 15, 45, 30, 15, 45}, Cross{60, 5, 30, 1, 3, 2, 15, 45},
                      Cross{5, 60, 2, 15, 45, 30, 1, 3}),
    [](const auto& tested) { return std::to_string(tested.param.w) + "x" + std::to_string(tested.param.h); });

TEST(WallPasses, SizeOutsideTheGridDrawsAndWritesNothing)
{
    // Each pair breaks one limit only, with 0 just below and 61 just above the sizes 1 to 60.
    for (auto [w, h] : {std::pair{0, 8}, std::pair{8, 0}, std::pair{61, 8}, std::pair{8, 61}}) {
        GameState state;
        state.CellW = state.CellH = 4;
        Maze maze;
        RecordingCanvas canvas;
        ScriptedRandom random;
        DrawSouthWalls(w, h, state, maze, canvas);
        DrawEastWalls(w, h, state, maze, canvas);
        OpenRandomWalls(w, h, state, maze, canvas, random);
        CloseCentreWalls(w, h, state, maze, canvas);
        EXPECT_TRUE(canvas.calls.empty()) << w << "x" << h;
        EXPECT_EQ(maze.Wall, Maze{}.Wall);
    }
}

}  // namespace
}  // namespace maze
