// Builds the depth grid of a new maze by a random walk from the entrance.
#pragma once

#include <cstdint>
#include <functional>

#include "model/GameState.h"
#include "model/Random.h"

namespace maze {

enum class BuildOutcome {
    Built,      // the walk reached the exit; exitDepth holds E
    Failed,     // the previous route cell could not be found
    Abandoned,  // the event processing said the game is gone
};

struct BuildResult {
    BuildOutcome outcome = BuildOutcome::Failed;
    std::int16_t exitDepth = 0;
};

// The three lines shown in the exclamation box when the build fails.
extern const char* const kBuildFailedMessage;

// Processes pending window events once; returns false when the game that is
// being built is no longer current, which ends the walk at once.
using EventStep = std::function<bool()>;

// Expects Cell prepared by ResetCells and Cell(1, 1) set to 1.
BuildResult GenerateMaze(const GameState& state, Maze& maze, RandomSource& random,
                         const EventStep& processEvents);

}  // namespace maze
