// The two grid dumps printed into panels below the visible part of the window.
#pragma once

#include "model/GameState.h"
#include "model/Messages.h"

namespace maze {

void DumpDepths(const GameState& state, const Maze& maze, TextPanel& panel);
void DumpWalls(const GameState& state, const Maze& maze, TextPanel& panel);

}  // namespace maze
