// The two resets that every new game runs before its maze is built.
#include "model/GameState.h"

#include "model/Assert.h"

namespace maze {

void ClearBoard(GameState& state, Maze& maze)
{
    // The grids hold at most a 60 x 60 maze with its ring.
    DALVO_ASSERT(fitsTheGrids(state));
    const int w = state.Xn;
    const int h = state.Yn;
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
    // The grids hold at most a 60 x 60 maze with its ring.
    DALVO_ASSERT(fitsTheGrids(state));
    const int w = state.Xn;
    const int h = state.Yn;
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
