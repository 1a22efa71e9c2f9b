// The walk that numbers the route: scripted walks cell by cell, the event
// processing inside it, and what happens when the grid changes under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/MazeGenerator.h"
#include "tests/fakes/Randoms.h"
#include "tests/model/Building.h"

namespace maze {
namespace {

using testing::CountingRandom;
using testing::ScriptedRandom;

// One number per direction of the walk's table.
constexpr double W = 0.1, E = 0.3, N = 0.6, S = 0.9;

// Column first, while the grids are indexed row first: Place{3, 1} is Cell[1][3].
struct Place {
    int x;
    int y;
};

using Rows = std::vector<std::array<int, 5>>;

// One walk on a 5 x 5 grid with everything it must leave behind. A walk that is not built has
// exitDepth 0, and the script holds one number per draw, including draws whose candidate is not
// entered.
struct ScriptedWalk {
    std::string name;
    std::vector<Place> closedBeforehand;  // cells set to -2 before the walk
    std::vector<double> script;
    int stopAtCall;  // the event step says stop on this call; 0 never
    BuildOutcome outcome;
    std::int16_t exitDepth;
    int eventCalls;
    Rows cells;  // rows 1..5 of the 5 x 5 grid afterwards
};

void PrintTo(const ScriptedWalk& walk, std::ostream* out)
{
    *out << walk.name;
}

class ScriptedWalks : public ::testing::TestWithParam<ScriptedWalk> {};

// Compares the whole grid, the number of event calls and the number of draws, so a step too many
// or too few shows even when the route comes out right. In the first case N and W from the
// entrance lead into the ring: each uses up a draw and a call but enters nothing, so ten draws
// give a route of nine cells.
TEST_P(ScriptedWalks, FollowsTheDirectionTableCellByCell)
{
    const ScriptedWalk& walk = GetParam();
    GameState state;
    state.Xn = state.Yn = 5;
    Maze maze;
    ResetCells(state, maze);
    // ResetCells leaves the entrance unentered, so the test numbers it before the walk starts.
    maze.Cell[1][1] = 1;
    for (const Place& p : walk.closedBeforehand) {
        maze.Cell[p.y][p.x] = kClosed;
    }
    ScriptedRandom random(walk.script);
    int calls = 0;
    // A walk that strays from its script is stopped rather than left to wander.
    const int lastCall = static_cast<int>(walk.script.size()) + 1;
    const BuildResult result = GenerateMaze(state, maze, random, [&] {
        ++calls;
        // Calls count from 1, so a stopAtCall of 0 never matches. The second condition allows one
        // call more than the script has numbers and then ends the walk.
        return calls != walk.stopAtCall && calls <= lastCall;
    });

    EXPECT_EQ(result.outcome, walk.outcome);
    EXPECT_EQ(result.exitDepth, walk.exitDepth);
    EXPECT_EQ(calls, walk.eventCalls);
    EXPECT_EQ(random.left(), 0u) << "every scripted number is drawn";
    // One reseed in all, and it comes before the first draw; a later one would break the sequence
    // of a seeded source.
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.reseedsBeforeFirstDraw, 1);
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 5; ++x) {
            EXPECT_EQ(maze.Cell[y][x], walk.cells[y - 1][x - 1]) << "Cell(" << y << ", " << x << ")";
        }
    }
    // The ring of a 5 x 5 maze lies at indexes 0 and 6. It has to stay intact, because it is what
    // turns outside candidates away.
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(maze.Cell[0][i], kBorder);
        EXPECT_EQ(maze.Cell[6][i], kBorder);
        EXPECT_EQ(maze.Cell[i][0], kBorder);
        EXPECT_EQ(maze.Cell[i][6], kBorder);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FiveByFive, ScriptedWalks,
    ::testing::Values(
        ScriptedWalk{"OutsideCandidatesChangeNothing", {}, {N, W, E, E, E, E, S, S, S, S}, 0,
                     BuildOutcome::Built, 9, 10,
                     Rows{{1, 2, 3, 4, 5}, {0, 0, 0, 0, 6}, {0, 0, 0, 0, 7}, {0, 0, 0, 0, 8},
                          {0, 0, 0, 0, 9}}},
        ScriptedWalk{"RouteCellsAreNotEnteredAgain", {}, {E, S, W, N, E, S, S, S, E, E, E, E}, 0,
                     BuildOutcome::Built, 11, 12,
                     Rows{{1, 2, 0, 0, 0}, {4, 3, 0, 0, 0}, {5, 0, 0, 0, 0}, {6, 0, 0, 0, 0},
                          {7, 8, 9, 10, 11}}},
        ScriptedWalk{"DeadEndIsClosedAndTheWalkBacksOut", {{3, 1}, {2, 2}},
                     {E, S, S, S, S, E, E, E, E}, 0, BuildOutcome::Built, 9, 9,
                     Rows{{1, -2, -2, 0, 0}, {2, -2, 0, 0, 0}, {3, 0, 0, 0, 0}, {4, 0, 0, 0, 0},
                          {5, 6, 7, 8, 9}}},
        ScriptedWalk{"ExitEndsTheWalkEvenWhenItIsADeadEnd", {{4, 5}},
                     {E, E, E, E, S, S, S, S}, 0, BuildOutcome::Built, 9, 8,
                     Rows{{1, 2, 3, 4, 5}, {0, 0, 0, 0, 6}, {0, 0, 0, 0, 7}, {0, 0, 0, 0, 8},
                          {0, 0, 0, -2, 9}}},
        // The entrance becomes a dead end; an outside candidate skips the
        // dead-end test, so the walk is still standing there when stopped.
        ScriptedWalk{"OutsideCandidateSkipsTheDeadEndTest", {{3, 1}, {2, 2}, {1, 2}}, {E, N}, 3,
                     BuildOutcome::Abandoned, 0, 3,
                     Rows{{1, -2, -2, 0, 0}, {-2, -2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                          {0, 0, 0, 0, 0}}},
        // A closed candidate is not entered but the dead-end test follows:
        // backing out of the entrance leaves no route to go back to.
        ScriptedWalk{"ClosingTheEntranceFails", {{3, 1}, {2, 2}, {1, 2}}, {E, E}, 0,
                     BuildOutcome::Failed, 0, 2,
                     Rows{{-2, -2, -2, 0, 0}, {-2, -2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                          {0, 0, 0, 0, 0}}}),
    [](const auto& tested) { return tested.param.name; });
// clang-format on

struct DirectionCase {
    // Chosen so that the cell under test is still free: west of the centre is (1, 2), so that case
    // comes in through (2, 1) with E, S, while north is (2, 1), so that case comes in through (1,
    // 2) with S, E.
    std::vector<double> toCentre;  // two steps that reach cell (2, 2)
    double u;
    Place entered;  // the cell numbered 4 afterwards
};

void PrintTo(const DirectionCase& c, std::ostream* out)
{
    *out << "u = " << c.u;
}

class DirectionTable : public ::testing::TestWithParam<DirectionCase> {};

// Each quarter includes its lower bound and excludes its upper one: 0.2499 still goes west and
// 0.25 already goes east. The order is west, east, north, south.
TEST_P(DirectionTable, QuarterOfTheRangeForEachDirection)
{
    const DirectionCase& c = GetParam();
    GameState state;
    state.Xn = state.Yn = 5;
    Maze maze;
    ResetCells(state, maze);
    maze.Cell[1][1] = 1;
    std::vector<double> script = c.toCentre;
    script.push_back(c.u);
    ScriptedRandom random(script);
    int calls = 0;
    // Three calls return true, for the two steps to the centre and the one under test; the fourth
    // stops the walk before another number is needed, hence Abandoned.
    const BuildResult result = GenerateMaze(state, maze, random, [&] { return ++calls <= 3; });
    ASSERT_EQ(result.outcome, BuildOutcome::Abandoned);
    // Guards the setup: unless the centre holds depth 3, the 4 looked for next would say nothing
    // about the direction.
    ASSERT_EQ(maze.Cell[2][2], 3);
    EXPECT_EQ(maze.Cell[c.entered.y][c.entered.x], 4) << "u = " << c.u;
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, DirectionTable,
    ::testing::Values(DirectionCase{{E, S}, 0.0, {1, 2}}, DirectionCase{{E, S}, 0.2499, {1, 2}},
                      DirectionCase{{E, S}, 0.25, {3, 2}}, DirectionCase{{E, S}, 0.4999, {3, 2}},
                      DirectionCase{{S, E}, 0.5, {2, 1}}, DirectionCase{{S, E}, 0.7499, {2, 1}},
                      DirectionCase{{E, S}, 0.75, {2, 3}}, DirectionCase{{E, S}, 0.9999, {2, 3}},
                      // A source that strays outside [0, 1) still picks a direction.
                      DirectionCase{{E, S}, -0.5, {1, 2}}, DirectionCase{{E, S}, 1.0, {2, 3}}));

struct Size {
    std::int16_t w;
    std::int16_t h;
};

void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.w << "x" << size.h;
}

// State and maze are shared by all seeds of a test, so every build after the first starts on a
// grid that an earlier walk has used.
class EventsDuringTheWalk : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override
    {
        state.Xn = GetParam().w;
        state.Yn = GetParam().h;
    }
    GameState state;
    Maze maze;
};

TEST_P(EventsDuringTheWalk, GoneGameStopsTheWalkAtOnceAndTouchesNothingMore)
{
    // Stops at 1 and 2 always come in time, since the shortest 5 x 5 route takes 8 steps. Stops at
    // 9 and 60 can come too late for a short walk, which is then skipped.
    for (int stopAt : {1, 2, 9, 60}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", stop at call " + std::to_string(stopAt));
            CountingRandom random(seed);
            int calls = 0;
            Maze seen;
            const BuildResult result = testing::buildDepths(state, maze, random, [&] {
                if (++calls < stopAt) {
                    return true;
                }
                // Copied at the last moment before the stop, so the later comparison catches any
                // cell written after the event step returned false.
                seen = maze;
                return false;
            });
            if (result.outcome == BuildOutcome::Built) {
                continue;  // this walk was short enough to finish first
            }
            ASSERT_EQ(result.outcome, BuildOutcome::Abandoned);
            EXPECT_EQ(calls, stopAt);
            // The event step runs before each draw, so a stop at call 1 means no number drawn and
            // a stop at call 9 means eight.
            EXPECT_EQ(random.draws, stopAt - 1);
            EXPECT_EQ(maze.Cell, seen.Cell);
        }
    }
}

// Close every unentered cell and the route cell before the current one: the
// walk meets a dead end and cannot find its way back.
void spoilRoute(const GameState& state, Maze& maze)
{
    // Depths are handed out one by one along the route, so the largest one marks the cell where
    // the walk stands.
    int depth = 0;
    for (int y = 1; y <= state.Yn; ++y) {
        for (int x = 1; x <= state.Xn; ++x) {
            depth = std::max<int>(depth, maze.Cell[y][x]);
        }
    }
    for (int y = 1; y <= state.Yn; ++y) {
        for (int x = 1; x <= state.Xn; ++x) {
            std::int16_t& cell = maze.Cell[y][x];
            // With the walk at depth 5, the cell numbered 4 is closed while 1 to 3 stay, so a
            // route remains but has a gap right behind the current cell. At depth 1 there is no
            // earlier cell to close.
            if (cell == kUnentered || (depth > 1 && cell == depth - 1)) {
                cell = kClosed;
            }
        }
    }
}

// After the spoiling no neighbour can be entered, so the walk backs out and finds no cell with the
// depth before its own. The event step always returns true, which rules out Abandoned.
TEST_P(EventsDuringTheWalk, GridChangedUnderTheWalkFailsTheBuild)
{
    // Call 8 is the latest that is sure to come before the exit: seven draws have been made by
    // then, so the depth is at most 8, while the nearest exit, in the 5 x 5 maze, has depth 9.
    for (int spoilAt : {2, 5, 8}) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", spoilt at call " + std::to_string(spoilAt));
            SeededRandom random(seed);
            int calls = 0;
            const BuildResult result = testing::buildDepths(state, maze, random, [&] {
                if (++calls == spoilAt) {
                    spoilRoute(state, maze);
                }
                return true;
            });
            EXPECT_EQ(result.outcome, BuildOutcome::Failed);
            EXPECT_EQ(result.exitDepth, 0);
        }
    }
}

// The cell the walk came from is overwritten while events run: the walk must
// not carry on from a cell that is no longer its route.
TEST(GridChangedUnderTheWalk, OverwrittenPreviousCellFailsAtTheNextBackingOut)
{
    GameState state;
    state.Xn = state.Yn = 5;
    Maze maze;
    ResetCells(state, maze);
    maze.Cell[1][1] = 1;
    ScriptedRandom random({E, E});
    int calls = 0;
    const BuildResult result = GenerateMaze(state, maze, random, [&] {
        // The first E has moved the walk to (2, 1) with depth 2. Closing (3, 1), (2, 2) and the
        // entrance leaves it boxed in, so the second E meets a closed cell, the dead-end test
        // closes (2, 1), and no cell of depth 1 is left to return to.
        if (++calls == 2) {
            maze.Cell[1][1] = kClosed;  // the route cell before the current one
            maze.Cell[1][3] = kClosed;
            maze.Cell[2][2] = kClosed;
        }
        return calls <= 3;
    });
    EXPECT_EQ(result.outcome, BuildOutcome::Failed);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(maze.Cell[1][2], kClosed);
}

// Each reset wipes the route numbers, including the one under the walk. Failing is a valid end
// here and so is reaching the exit; running on for ever is not.
TEST_P(EventsDuringTheWalk, GridZeroedUnderTheWalkEndsWithoutOverrunningTheGrid)
{
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeededRandom random(seed);
        int calls = 0;
        const BuildResult result = testing::buildDepths(state, maze, random, [&] {
            if (++calls % 7 == 0) {
                ResetCells(state, maze);
            }
            // Turns an endless walk into Abandoned, which the check below reports as a failure
            // instead of letting the test hang.
            return calls < 1'000'000;
        });
        EXPECT_NE(result.outcome, BuildOutcome::Abandoned) << "the walk has to end by itself";
        if (result.outcome == BuildOutcome::Built) {
            // Wiped cells can be entered a second time, so the grid alone no longer limits the
            // depth; in a 5 x 5 maze it must still not pass 25.
            EXPECT_LE(result.exitDepth, state.Xn * state.Yn);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EventsDuringTheWalk,
                         ::testing::Values(Size{5, 5}, Size{8, 8}, Size{60, 60}, Size{60, 5}),
                         [](const auto& tested) {
                             return std::to_string(tested.param.w) + "x" + std::to_string(tested.param.h);
                         });

TEST(GeneratorFailure, MessageHasItsThreeLines)
{
    // The adjacent literals join into one string whose two line breaks make three lines. The
    // comparison is byte by byte, so punctuation and the CR LF pairs count too.
    EXPECT_STREQ(kBuildFailedMessage,
                 "迷路がうまく作成出来ませんでした。\r\nゲームを中止するをクリックし,\r\n"
                 "再度ゲームを開始するをクリックして下さい。");
}

TEST(GeneratorFailure, SizeOutsideTheGridFailsWithoutTouchingIt)
{
    // 0 and 61 lie just outside the accepted range of 1 to 60, each tried for width and height
    // separately, and the last size has both negative.
    for (Size size : {Size{0, 8}, Size{8, 0}, Size{61, 8}, Size{8, 61}, Size{-5, -5}}) {
        GameState state;
        state.Xn = size.w;
        state.Yn = size.h;
        Maze maze;
        // Gives the walk a proper entrance, so the size is the one thing wrong with the call.
        maze.Cell[1][1] = 1;
        const Maze before = maze;
        ScriptedRandom random;
        const BuildResult result = GenerateMaze(state, maze, random, [] { return true; });
        EXPECT_EQ(result.outcome, BuildOutcome::Failed) << size.w << "x" << size.h;
        EXPECT_EQ(maze.Cell, before.Cell);
        EXPECT_EQ(random.draws, 0u);
    }
}

}  // namespace
}  // namespace maze
