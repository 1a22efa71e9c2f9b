// The two resets that every new game runs before its maze is built.
#include "model/GameState.h"

#include <algorithm>

namespace maze {

namespace {

// The grids hold at most a 60 x 60 maze; a size outside that is cut down so
// that no reset writes beyond the sentinel ring.
int usedSide(std::int16_t side)
{
    return std::clamp<int>(side, 0, kMaxSide);
}

}  // namespace

void ClearBoard(GameState& state, Maze& maze)
{
    const int w = usedSide(state.Xn);
    const int h = usedSide(state.Yn);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            maze.Wall[y][x] = 0;
        }
    }
    state.PointDepth.fill(kNoPoint);
    state.PointX.fill(0);
    state.PointY.fill(0);
}

void ResetCells(const GameState& state, Maze& maze)
{
    const int w = usedSide(state.Xn);
    const int h = usedSide(state.Yn);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            maze.Cell[y][x] = kUnentered;
        }
    }
    for (int x = 0; x <= w + 1; ++x) {
        maze.Cell[0][x] = kBorder;
        maze.Cell[h + 1][x] = kBorder;
    }
    for (int y = 0; y <= h + 1; ++y) {
        maze.Cell[y][0] = kBorder;
        maze.Cell[y][w + 1] = kBorder;
    }
}

}  // namespace maze
