// How long the maze model takes to build a game: a fresh seed, the walk alone,
// and every model step of a start of a game on a map that keeps nothing.
#include <benchmark/benchmark.h>

#include "model/Canvas.h"
#include "model/Checkpoints.h"
#include "model/GameState.h"
#include "model/MazeGenerator.h"
#include "model/Random.h"
#include "model/WallLayout.h"
#include "tests/fakes/Canvases.h"

namespace {

using namespace maze;

using testing::BlankCanvas;

// The event step of a game where no event is waiting.
const EventStep kNoEvents = [] { return true; };

GameState stateFor(benchmark::State& run)
{
    GameState state;
    state.Xn = state.Yn = static_cast<std::int16_t>(run.range(0));
    state.PointKazu = 5;
    state.CellW = state.CellH = static_cast<std::int16_t>(480 / run.range(0));
    return state;
}

void BM_GenerateMaze(benchmark::State& run)
{
    GameState state = stateFor(run);
    Maze maze;
    ClockSeededRandom random;
    long depths = 0;
    for (auto _ : run) {
        ResetCells(state, maze);
        maze.Cell[1][1] = 1;
        const BuildResult result = GenerateMaze(state, maze, random, kNoEvents);
        depths += result.exitDepth;
        benchmark::DoNotOptimize(maze.Cell);
    }
    run.counters["exit depth"] =
        benchmark::Counter(static_cast<double>(depths), benchmark::Counter::kAvgIterations);
}

void BM_WholeModelBuild(benchmark::State& run)
{
    GameState state = stateFor(run);
    Maze maze;
    ClockSeededRandom random;
    BlankCanvas canvas;
    const int w = state.Xn, h = state.Yn;
    for (auto _ : run) {
        ClearBoard(state, maze);
        ResetCells(state, maze);
        maze.Cell[1][1] = 1;
        const BuildResult result = GenerateMaze(state, maze, random, kNoEvents);
        PlacePoints(result.exitDepth, state, maze);
        ShufflePoints(state, random);
        DrawPoints(state, canvas);
        DrawSouthWalls(w, h, state, maze, canvas);
        DrawEastWalls(w, h, state, maze, canvas);
        OpenRandomWalls(w, h, state, maze, canvas, random);
        CloseCentreWalls(w, h, state, maze, canvas);
        benchmark::DoNotOptimize(maze.Wall);
    }
}

// One fresh seed from the clock, as every drawing operation of a game takes.
void BM_ClockReseed(benchmark::State& run)
{
    ClockSeededRandom random;
    for (auto _ : run) {
        random.reseed();
        benchmark::DoNotOptimize(random.next());
    }
}

BENCHMARK(BM_ClockReseed)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_GenerateMaze)
    ->Arg(8)
    ->Arg(20)
    ->Arg(60)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeModelBuild)
    ->Arg(8)
    ->Arg(60)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
