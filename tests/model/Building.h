// The start of a game's build, as the model's tests need it.
#pragma once

#include "model/GameState.h"
#include "model/MazeGenerator.h"
#include "model/Random.h"

namespace maze::testing {

// Prepares the grids the way the start of a game does and runs the walk.
inline BuildResult buildDepths(
    GameState& state, Maze& maze, RandomSource& random, const EventStep& events = [] { return true; })
{
    ClearBoard(state, maze);
    ResetCells(state, maze);
    maze.Cell[1][1] = 1;
    return GenerateMaze(state, maze, random, events);
}

}  // namespace maze::testing
