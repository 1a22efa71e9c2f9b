// Whole mazes over many seeds and sizes: the route, the walls, the map and the
// checkpoints keep their promises whatever the random numbers were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Checkpoints.h"
#include "model/MazeGenerator.h"
#include "model/WallLayout.h"
#include "tests/fakes/PixelCanvas.h"
#include "tests/model/Building.h"

namespace maze {
namespace {

using testing::PixelCanvas;

struct Size {
    std::int16_t w;
    std::int16_t h;
};

void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.w << "x" << size.h;
}

// With the 13 sizes at the end this makes 3900 mazes.
constexpr int kSeedsPerSize = 300;

struct Place {
    int x;
    int y;
};

// True for a shared side only: the same cell gives 0 and a diagonal one gives 2.
bool neighbours(Place a, Place b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// Builds a whole game from one seed and then checks it in parts. The maze is not renewed between
// seeds, so leftovers of the previous build are part of what is tested.
class WholeMaze : public ::testing::TestWithParam<Size> {
protected:
    void buildGame(std::uint64_t seed)
    {
        // Clears the checkpoint tables and PointState of the previous seed before the sizes are
        // set again.
        state = GameState{};
        state.Xn = GetParam().w;
        state.Yn = GetParam().h;
        // The seed also picks the number of checkpoints, 0 to 5, and the cell size, 3 to 6 wide
        // and 3 to 5 high; twelve seeds in a row cover every cell size. Seed 7 gives 1 checkpoint
        // and cells of 6 x 4 pixels.
        state.PointKazu = static_cast<std::int16_t>(seed % 6);
        state.CellW = static_cast<std::int16_t>(3 + seed % 4);
        state.CellH = static_cast<std::int16_t>(3 + seed / 4 % 3);
        // One source serves the walk, the shuffle and the wall opening in turn, so changing the
        // order of these calls changes the maze that a seed stands for.
        SeededRandom random(seed);
        result = testing::buildDepths(state, maze, random);
        ASSERT_EQ(result.outcome, BuildOutcome::Built);
        exitDepth = result.exitDepth;
        // The order matters: checkpoints need the finished depths, the marks are on the map before
        // the walls so that a wall drawn over one is noticed, and the centre is closed last
        // because it may shut walls that were just opened.
        PlacePoints(result.exitDepth, state, maze);
        ShufflePoints(state, random);
        canvas.emplace(w() * state.CellW, h() * state.CellH);
        DrawPoints(state, *canvas);
        DrawSouthWalls(w(), h(), state, maze, *canvas);
        DrawEastWalls(w(), h(), state, maze, *canvas);
        OpenRandomWalls(w(), h(), state, maze, *canvas, random);
        CloseCentreWalls(w(), h(), state, maze, *canvas);
    }

    int w() const { return state.Xn; }
    int h() const { return state.Yn; }
    int centreColumn() const { return w() / 2; }
    int centreRow() const { return h() / 2; }
    // The vertical bar of the central cross. Division rounds down: for 8 x 8 it is column 4, rows
    // 2 to 6, and for 5 x 5 column 2, rows 1 to 3.
    bool onCentreColumn(int x, int y) const
    {
        return x == centreColumn() && y >= h() / 4 && y <= 3 * h() / 4;
    }
    bool onCentreRow(int x, int y) const { return y == centreRow() && x >= w() / 4 && x <= 3 * w() / 4; }
    // Takes row before column. Two route cells side by side are a step only if their depths follow
    // each other; 4 beside 9 is a place where the route folds back, and a wall may stand there.
    bool routeStep(int y1, int x1, int y2, int x2) const
    {
        const int a = maze.Cell[y1][x1], b = maze.Cell[y2][x2];
        return a >= 1 && b >= 1 && std::abs(a - b) == 1;
    }

    void checkRoute();
    void checkWalls();
    void checkMap();
    void checkPoints();

    GameState state;
    Maze maze;
    BuildResult result;
    int exitDepth = 0;
    std::optional<PixelCanvas> canvas;
    std::vector<Place> route;  // route[d] is the cell of depth d
};

// Also fills route, which turns the grid round from cell to depth, so that gaps, repeats and jumps
// in the numbering can be found.
void WholeMaze::checkRoute()
{
    const int E = exitDepth;
    ASSERT_EQ(maze.Cell[1][1], 1);
    ASSERT_EQ(maze.Cell[h()][w()], E);
    // A route without detours visits w + h - 1 cells, 9 for 5 x 5. Each step west or north needs
    // another one back, so detours add cells in pairs and the difference stays even.
    ASSERT_GE(E, w() + h() - 1);
    ASSERT_LE(E, w() * h());
    ASSERT_EQ((E - (w() + h() - 1)) % 2, 0) << "E = " << E;

    // Columns start at 1, so an x of 0 means that no cell with this depth has been seen yet. Slot
    // 0 stays unused.
    route.assign(static_cast<std::size_t>(E) + 1, Place{0, 0});
    for (int y = 0; y <= h() + 1; ++y) {
        for (int x = 0; x <= w() + 1; ++x) {
            const int v = maze.Cell[y][x];
            const bool ring = x == 0 || y == 0 || x == w() + 1 || y == h() + 1;
            if (ring) {
                ASSERT_EQ(v, kBorder) << "Cell(" << y << ", " << x << ")";
                continue;
            }
            ASSERT_TRUE(v == kClosed || v == kUnentered || (v >= 1 && v <= E))
                << "Cell(" << y << ", " << x << ") = " << v;
            if (v >= 1) {
                ASSERT_EQ(route[v].x, 0) << "depth " << v << " twice";
                route[v] = {x, y};
                // The same rule for every cell on the way: (3, 2) lies at least 4 cells along the
                // route, and its depth must be even.
                ASSERT_GE(v, x + y - 1);
                ASSERT_EQ((v - (x + y - 1)) % 2, 0) << "Cell(" << y << ", " << x << ") = " << v;
            }
        }
    }
    for (int d = 1; d < E; ++d) {
        ASSERT_NE(route[d].x, 0) << "depth " << d << " missing";
        ASSERT_TRUE(neighbours(route[d], route[d + 1])) << "depths " << d << " and " << d + 1;
    }
    const int east = maze.Cell[1][2], south = maze.Cell[2][1];
    // The neighbour that is not depth 2 may be unentered, closed or passed later. It lies one step
    // from the entrance, so its depth is even, and 2 is taken, which leaves 4 and up.
    const auto otherOk = [](int v) { return v == 0 || v == kClosed || (v >= 4 && v % 2 == 0); };
    EXPECT_TRUE((east == 2 && otherOk(south)) || (south == 2 && otherOk(east)))
        << "beside the entrance: " << east << " and " << south;
}

// A wall is stored once, in the cell to its west or north, as two bits; a value of 3 means that
// both the east and the south side are shut.
void WholeMaze::checkWalls()
{
    const auto& wall = maze.Wall;
    for (int i = 0; i < kGridSize; ++i) {
        ASSERT_EQ(wall[0][i], 0) << "Wall(0, " << i << ")";
        ASSERT_EQ(wall[i][0], 0) << "Wall(" << i << ", 0)";
    }
    ASSERT_EQ(wall[h()][w()], 0);
    for (int y = 1; y <= h(); ++y) {
        for (int x = 1; x <= w(); ++x) {
            const int v = wall[y][x];
            ASSERT_LE(v, 3) << "Wall(" << y << ", " << x << ")";
            if (x == w()) {
                ASSERT_EQ(v & kEastWall, 0) << "east wall on the edge, row " << y;
            }
            if (y == h()) {
                ASSERT_EQ(v & kSouthWall, 0) << "south wall on the edge, column " << x;
            }
            if (x < w() && routeStep(y, x, y, x + 1)) {
                ASSERT_EQ(v & kEastWall, 0) << "route cut at (" << y << ", " << x << ")";
            }
            if (y < h() && routeStep(y, x, y + 1, x)) {
                ASSERT_EQ(v & kSouthWall, 0) << "route cut at (" << y << ", " << x << ")";
            }
            // A boxed-in corner was opened; only the central cross closes one again.
            if (x < w() && y < h() && v == 3) {
                ASSERT_TRUE(onCentreColumn(x, y) || onCentreRow(x, y))
                    << "Wall(" << y << ", " << x << ") = 3";
            }
        }
    }
    const int a = centreColumn(), b = centreRow();
    for (int y = h() / 4; y <= 3 * h() / 4; ++y) {
        // Stronger than the checks above: in the cross a wall must be missing where the route
        // passes and must stand everywhere else.
        ASSERT_EQ((wall[y][a] & kEastWall) == 0, routeStep(y, a, y, a + 1)) << "central column, row " << y;
    }
    for (int x = w() / 4; x <= 3 * w() / 4; ++x) {
        ASSERT_EQ((wall[b][x] & kSouthWall) == 0, routeStep(b, x, b + 1, x)) << "central row, column " << x;
    }

    // The exit can be reached from the entrance through the walls.
    std::vector<char> seen(static_cast<std::size_t>(kGridSize * kGridSize), 0);
    std::queue<Place> open;
    open.push({1, 1});
    // The flat index is y * kGridSize + x, so this marks the entrance at (1, 1).
    seen[kGridSize + 1] = 1;
    const auto visit = [&](int x, int y) {
        char& mark = seen[static_cast<std::size_t>(y * kGridSize + x)];
        if (!mark) {
            // Marked when queued, not when taken out, so no cell is queued twice and the search
            // ends.
            mark = 1;
            open.push({x, y});
        }
    };
    while (!open.empty()) {
        const Place p = open.front();
        open.pop();
        if (p.x < w() && !(wall[p.y][p.x] & kEastWall)) {
            visit(p.x + 1, p.y);
        }
        if (p.y < h() && !(wall[p.y][p.x] & kSouthWall)) {
            visit(p.x, p.y + 1);
        }
        // Going west or north has to ask the neighbour's entry, since that is where the shared
        // wall is kept.
        if (p.x > 1 && !(wall[p.y][p.x - 1] & kEastWall)) {
            visit(p.x - 1, p.y);
        }
        if (p.y > 1 && !(wall[p.y - 1][p.x] & kSouthWall)) {
            visit(p.x, p.y - 1);
        }
    }
    EXPECT_TRUE(seen[static_cast<std::size_t>(h() * kGridSize + w())]) << "exit cut off";
}

// What the map shows agrees with the wall grid, and the walls spare the marks.
void WholeMaze::checkMap()
{
    const PixelCanvas& map = *canvas;
    const int cw = state.CellW, ch = state.CellH;
    const auto pen = [&](int x, int y) { return map.at(x, y) == PixelCanvas::kPen; };
    ASSERT_EQ(map.offMap, 0);
    for (int y = 1; y < h(); ++y) {
        for (int x = 1; x <= w(); ++x) {
            const bool shut = maze.Wall[y][x] & kSouthWall;
            // Corner pixels are left out because crossing walls also draw them. With 5 columns of
            // 3 pixels the last cell has pixels 13 and 14, and 14 is the right edge, so the check
            // ends at 13.
            const int last = x == w() ? x * cw - 2 : x * cw - 1;  // the right edge passes the last
            for (int px = (x - 1) * cw + 1; px <= last; ++px) {
                ASSERT_EQ(pen(px, y * ch), shut) << "south side of (" << y << ", " << x << ") at " << px;
            }
        }
    }
    for (int y = 1; y <= h(); ++y) {
        for (int x = 1; x < w(); ++x) {
            const bool shut = maze.Wall[y][x] & kEastWall;
            const int last = y == h() ? y * ch - 2 : y * ch - 1;  // the bottom edge passes the last
            for (int py = (y - 1) * ch + 1; py <= last; ++py) {
                ASSERT_EQ(pen(x * cw, py), shut) << "east side of (" << y << ", " << x << ") at " << py;
            }
        }
    }
    for (int py = 0; py < h() * ch; ++py) {
        // The gap at pixels 1 to ch - 1 is the entrance beside the first row.
        ASSERT_EQ(pen(0, py), py == 0 || py >= ch) << "left edge at " << py;
        // The exit gap is beside the last row. For 5 rows of 3 pixels, row 13 must be open and row
        // 14 belongs to the bottom edge; row 12, where the gap begins, is not checked.
        if (py < (h() - 1) * ch || py > (h() - 1) * ch) {
            ASSERT_EQ(pen(w() * cw - 1, py), py < (h() - 1) * ch || py == h() * ch - 1)
                << "right edge at " << py;
        }
    }
    for (int px = 0; px < w() * cw; ++px) {
        ASSERT_TRUE(pen(px, 0)) << "top edge at " << px;
        ASSERT_TRUE(pen(px, h() * ch - 1)) << "bottom edge at " << px;
    }
    for (int i = 1; i <= state.PointKazu; ++i) {
        // The middle of the checkpoint's cell: for column 2 and a width of 3 this is pixel 3 + 1 =
        // 4, clear of the wall lines at 3 and 6.
        const int cx = (state.PointX[i] - 1) * cw + cw / 2, cy = (state.PointY[i] - 1) * ch + ch / 2;
        EXPECT_EQ(map.at(cx, cy), kPointColours[i]) << "mark of checkpoint " << i;
    }
}

void WholeMaze::checkPoints()
{
    const int K = state.PointKazu;
    // Checkpoints split the route into K + 1 equal parts. E = 9 and K = 3 give q = 2 and depths 2,
    // 4 and 6. The shortest route has 9 cells and K is at most 5, so q is never 0 and the modulo
    // below is defined.
    const int q = exitDepth / (K + 1);
    EXPECT_EQ(state.PointState, 0);
    std::set<int> depths;
    std::set<std::pair<int, int>> cells;
    for (int k = 1; k <= K; ++k) {
        const int d = state.PointDepth[k];
        // The shuffle may put any of the multiples at any k, so each depth is tested alone; the
        // set sizes below then prove that every multiple is used exactly once.
        EXPECT_TRUE(d >= q && d % q == 0 && d <= K * q) << "checkpoint " << k << " at depth " << d;
        EXPECT_EQ(maze.Cell[state.PointY[k]][state.PointX[k]], d) << "checkpoint " << k << " off the route";
        depths.insert(d);
        cells.insert({state.PointX[k], state.PointY[k]});
    }
    EXPECT_EQ(static_cast<int>(depths.size()), K);
    EXPECT_EQ(static_cast<int>(cells.size()), K);
    for (int k = K + 1; k <= kMaxPoints; ++k) {
        EXPECT_EQ(state.PointDepth[k], kNoPoint);
        EXPECT_EQ(state.PointX[k], 0);
    }
}

TEST_P(WholeMaze, KeepsEveryPromiseOverManySeeds)
{
    for (std::uint64_t seed = 1; seed <= kSeedsPerSize; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        buildGame(seed);
        // A failed ASSERT leaves just the helper it stands in, so the test has to ask after each
        // one; otherwise later checks would run on a half-checked maze.
        if (HasFatalFailure()) {
            return;
        }
        checkRoute();
        if (HasFatalFailure()) {
            return;
        }
        checkWalls();
        if (HasFatalFailure()) {
            return;
        }
        checkMap();
        if (HasFatalFailure()) {
            return;
        }
        checkPoints();
        // Unlike the earlier questions this one also counts EXPECT failures, so the loop stops at
        // the first bad seed.
        if (HasFailure()) {
            return;
        }
    }
}

// Long, narrow and uneven sizes are here to expose swapped rows and columns, and odd ones to
// exercise the rounding of the centre and its quarters.
INSTANTIATE_TEST_SUITE_P(Sizes, WholeMaze,
                         ::testing::Values(Size{5, 5}, Size{8, 8}, Size{12, 12}, Size{20, 20}, Size{60, 60},
                                           Size{60, 5}, Size{5, 60}, Size{6, 5}, Size{7, 13}, Size{31, 17},
                                           Size{17, 44}, Size{59, 60}, Size{60, 59}),
                         [](const auto& tested) {
                             return std::to_string(tested.param.w) + "x" + std::to_string(tested.param.h);
                         });

}  // namespace
}  // namespace maze
