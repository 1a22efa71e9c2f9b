// The random walk that numbers the route from the entrance to the exit.
#include "model/MazeGenerator.h"

#include <array>
#include <cmath>
#include <vector>

#include "model/Texts.h"

namespace maze {

const char* const kBuildFailedMessage =
    DALVO_TEXT_NOOP("Game", "迷路がうまく作成出来ませんでした。\r\nゲームを中止するをクリックし,\r\n"
                            "再度ゲームを開始するをクリックして下さい。");

namespace {

struct Place {
    std::int16_t x;
    std::int16_t y;
};

// One draw picks a direction: west, east, north, south, a quarter each.
Place candidateFor(double u, Place at)
{
    double hundred = std::floor(u * 100.0);
    if (!(hundred >= 0.0)) {
        hundred = 0.0;  // a source gone wrong still picks a direction
    }
    const int n = hundred > 99.0 ? 99 : static_cast<int>(hundred);
    switch (n / 25) {
    case 0: return {static_cast<std::int16_t>(at.x - 1), at.y};
    case 1: return {static_cast<std::int16_t>(at.x + 1), at.y};
    case 2: return {at.x, static_cast<std::int16_t>(at.y - 1)};
    default: return {at.x, static_cast<std::int16_t>(at.y + 1)};
    }
}

bool isDeadEnd(const Maze& maze, Place at)
{
    const auto& cell = maze.Cell;
    return cell[at.y][at.x - 1] != kUnentered && cell[at.y][at.x + 1] != kUnentered
           && cell[at.y - 1][at.x] != kUnentered && cell[at.y + 1][at.x] != kUnentered;
}

}  // namespace

BuildResult GenerateMaze(const GameState& state, Maze& maze, RandomSource& random,
                         const EventStep& processEvents)
{
    const int w = state.Xn;
    const int h = state.Yn;
    if (w < 1 || w > kMaxSide || h < 1 || h > kMaxSide) {
        return {BuildOutcome::Failed, 0};
    }
    random.reseed();

    // The route so far, entrance first: backing out returns to the entry
    // before the last, which is the cell numbered one less.
    std::vector<Place> route;
    route.reserve(static_cast<std::size_t>(w * h) + 1);
    Place at{1, 1};
    route.push_back(at);
    std::int16_t depth = 1;
    const int deepest = w * h;

    while (!(at.x == w && at.y == h)) {
        if (!processEvents()) {
            return {BuildOutcome::Abandoned, 0};
        }
        const Place next = candidateFor(random.next(), at);
        if (next.x < 1 || next.x > w || next.y < 1 || next.y > h) {
            continue;
        }
        if (maze.Cell[next.y][next.x] == kUnentered) {
            // More cells on the route than in the maze: the grid was rewritten under the walk.
            if (depth >= deepest) {
                return {BuildOutcome::Failed, 0};
            }
            ++depth;
            maze.Cell[next.y][next.x] = depth;
            at = next;
            route.push_back(at);
        }
        if (at.x == w && at.y == h) {
            break;
        }
        if (isDeadEnd(maze, at)) {
            --depth;
            maze.Cell[at.y][at.x] = kClosed;
            route.pop_back();
            // Only a grid changed by someone else can lose the previous cell.
            if (route.empty() || maze.Cell[route.back().y][route.back().x] != depth) {
                return {BuildOutcome::Failed, 0};
            }
            at = route.back();
        }
    }
    return {BuildOutcome::Built, depth};
}

}  // namespace maze
