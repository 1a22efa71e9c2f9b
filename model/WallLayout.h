// Turns the depth grid into walls and draws the plan on the overhead map.
#pragma once

#include "model/Canvas.h"
#include "model/GameState.h"
#include "model/Random.h"

namespace maze {

// Run once per game in this order, on a wall grid that ClearBoard zeroed.
void DrawSouthWalls(int w, int h, const GameState& state, Maze& maze, Canvas& canvas);
void DrawEastWalls(int w, int h, const GameState& state, Maze& maze, Canvas& canvas);
void OpenRandomWalls(int w, int h, const GameState& state, Maze& maze, Canvas& canvas, RandomSource& random);
void CloseCentreWalls(int w, int h, const GameState& state, Maze& maze, Canvas& canvas);

}  // namespace maze
