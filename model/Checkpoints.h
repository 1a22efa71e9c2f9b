// Checkpoints: placed along the route, shuffled, marked on the map, and
// cleared in the announced order until the exit opens.
#pragma once

#include <cstdint>
#include <iterator>

#include "model/Canvas.h"
#include "model/GameState.h"
#include "model/Messages.h"
#include "model/Palette.h"
#include "model/Random.h"

namespace maze {

// Every checkpoint has the colour of its mark.
static_assert(std::size(kPointColours) == kMaxPoints + 1);

void PlacePoints(std::int16_t exitDepth, GameState& state, const Maze& maze);
void ShufflePoints(GameState& state, RandomSource& random);
void DrawPoints(const GameState& state, Canvas& canvas);

// startFlag 1 at the start of a game (the cell is not looked at), 0 after a step.
void CheckPoint(std::int16_t x, std::int16_t y, int startFlag, GameState& state, const Maze& maze,
                MessageBoxes& boxes, TextPanel& messagePanel);

}  // namespace maze
