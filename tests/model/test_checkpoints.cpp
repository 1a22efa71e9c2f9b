// Checkpoints: where they go on the route, the order the shuffle gives them,
// their marks on the map, and the announcements as the player clears them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Checkpoints.h"
#include "tests/fakes/Canvases.h"
#include "tests/fakes/Panels.h"
#include "tests/fakes/Randoms.h"
#include "tests/fakes/Services.h"

namespace maze {
namespace {

using testing::FakeBoxes;
using testing::RecordingCanvas;
using testing::RecordingPanel;
using testing::ScriptedRandom;

// Tests the four steps of a checkpoint's life: PlacePoints, ShufflePoints, DrawPoints and
// CheckPoint. The tests write GameState and Maze directly instead of generating a maze, so each
// expected cell and depth can be worked out by hand. Random numbers come from a script, while
// canvas, boxes and panel record what they are told, which lets a whole result be compared at
// once. Checkpoint entries count from 1 to kMaxPoints; entry 0 exists in the arrays but is not a
// checkpoint.
struct Place {
    int x;
    int y;
};

// Numbers the given cells 1, 2, 3, ... on a freshly reset grid.
void layRoute(GameState& state, Maze& maze, int w, int h, const std::vector<Place>& cells)
{
    // The size is set before the two resets, which are given this state.
    state.Xn = static_cast<std::int16_t>(w);
    state.Yn = static_cast<std::int16_t>(h);
    ClearBoard(state, maze);
    ResetCells(state, maze);
    std::int16_t depth = 0;
    for (const Place& p : cells) {
        // The row comes first in Cell, so y is the first index. Counting starts at 1, which makes
        // the last cell's depth equal to the length of the route.
        maze.Cell[p.y][p.x] = ++depth;
    }
}

// 5 x 5, along the top row and down the east side: 9 cells.
std::vector<Place> shortestRoute()
{
    return {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}};
}

// 6 x 5, winding: 20 cells.
std::vector<Place> windingRoute()
{
    std::vector<Place> cells;
    for (int x = 1; x <= 6; ++x) {
        cells.push_back({x, 1});
    }
    // The second row runs back west, so depth and x part ways: depth 10 is the fourth cell of this
    // row, x = 3, while depth 15 is the third cell of the next row, again x = 3.
    for (int x = 6; x >= 1; --x) {
        cells.push_back({x, 2});
    }
    for (int x = 1; x <= 6; ++x) {
        cells.push_back({x, 3});
    }
    cells.push_back({6, 4});
    cells.push_back({6, 5});
    return cells;
}

// An expected checkpoint: the depth it is given and the cell that carries this depth.
struct Placed {
    int depth;
    Place at;
};

// One route with a number of checkpoints. The expected depths are multiples of length / (kazu + 1)
// in whole numbers: 20 / 4 = 5 gives 5, 10, 15; 9 / 6 = 1 gives 1 to 5; 9 / 2 = 4 gives the single
// 4.
struct Placement {
    std::string name;
    std::vector<Place> route;
    int w, h;
    std::int16_t kazu;
    std::vector<Placed> expected;  // entries 1..PointKazu
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace. Failures
// then show the case's name instead of raw bytes.
void PrintTo(const Placement& c, std::ostream* out)
{
    *out << c.name;
}

class PlacePointsCases : public ::testing::TestWithParam<Placement> {};

TEST_P(PlacePointsCases, SpacesTheDepthsEvenlyAndFindsTheirCells)
{
    const Placement& c = GetParam();
    GameState state;
    Maze maze;
    layRoute(state, maze, c.w, c.h, c.route);
    state.PointKazu = c.kazu;
    // A count left over from an earlier game, so that the reset to 0 can be seen.
    state.PointState = 2;
    PlacePoints(static_cast<std::int16_t>(c.route.size()), state, maze);
    EXPECT_EQ(state.PointState, 0);
    // Runs past kazu on purpose: the entries not in use must be marked empty too. The expected
    // list holds only kazu items, so it is read only inside the first branch.
    for (int k = 1; k <= kMaxPoints; ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        if (k <= c.kazu) {
            const Placed& p = c.expected[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(state.PointDepth[k], p.depth);
            EXPECT_EQ(state.PointX[k], p.at.x);
            EXPECT_EQ(state.PointY[k], p.at.y);
        } else {
            EXPECT_EQ(state.PointDepth[k], kNoPoint);
            EXPECT_EQ(state.PointX[k], 0);
            EXPECT_EQ(state.PointY[k], 0);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Routes, PlacePointsCases,
    ::testing::Values(
        Placement{"ThreeOnTwentyCells", windingRoute(), 6, 5, 3,
                  {{5, {5, 1}}, {10, {3, 2}}, {15, {3, 3}}}},
        Placement{"FiveOnNineCellsOneOnTheEntrance", shortestRoute(), 5, 5, 5,
                  {{1, {1, 1}}, {2, {2, 1}}, {3, {3, 1}}, {4, {4, 1}}, {5, {5, 1}}}},
        Placement{"OneHalfWay", shortestRoute(), 5, 5, 1, {{4, {4, 1}}}},
        Placement{"None", shortestRoute(), 5, 5, 0, {}}),
    [](const auto& tested) { return tested.param.name; });
// clang-format on

class Shuffle : public ::testing::Test {
protected:
    // Depth, x and y are all derived from the entry's number, so each entry can be recognised
    // after a shuffle: entry 3 is 33, 3, 13. Entries beyond kazu are filled as well, to show that
    // they stay in place.
    void setPoints(std::int16_t kazu)
    {
        state.PointKazu = kazu;
        for (int k = 0; k <= kMaxPoints; ++k) {
            state.PointDepth[k] = static_cast<std::int16_t>(11 * k);
            state.PointX[k] = static_cast<std::int16_t>(k);
            state.PointY[k] = static_cast<std::int16_t>(10 + k);
        }
    }
    // The entries by their original number, in their new order 0..5.
    std::vector<int> order() const
    {
        std::vector<int> entries;
        for (int k = 0; k <= kMaxPoints; ++k) {
            // x still holds the original number. If a swap moved only some of the three arrays,
            // depth or y would no longer fit it.
            const int from = state.PointX[k];
            EXPECT_EQ(state.PointDepth[k], 11 * from) << "entry " << k << " split up";
            EXPECT_EQ(state.PointY[k], 10 + from) << "entry " << k << " split up";
            entries.push_back(from);
        }
        return entries;
    }
    GameState state;
};

TEST_F(Shuffle, SwapsEachPositionWithOneDrawnFromTheWholeRange)
{
    setPoints(3);
    // The partner is the whole part of number * kazu, plus 1: 0.9 * 3 = 2.7 gives 3, 0.0 gives 1,
    // 0.5 * 3 = 1.5 gives 2. From 1 2 3 the order becomes 3 2 1, then 2 3 1, then 2 1 3.
    ScriptedRandom random({0.9, 0.0, 0.5});  // swaps 1-3, 2-1, 3-2
    ShufflePoints(state, random);
    EXPECT_EQ(order(), (std::vector<int>{0, 2, 1, 3, 4, 5}));
    // The source is reseeded once, ahead of the first number.
    EXPECT_EQ(random.reseedsBeforeFirstDraw, 1);
    EXPECT_EQ(random.draws, 3u);

    setPoints(5);
    // With five, 0.25 gives 2 and 0.65 gives 4, so positions 2 and 4 draw themselves and nothing
    // moves. A number is used up all the same, hence five draws.
    ScriptedRandom five({0.99, 0.25, 0.25, 0.65, 0.0});  // swaps 1-5, none, 3-2, none, 5-1
    ShufflePoints(state, five);
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 3, 2, 4, 5}));
    EXPECT_EQ(five.draws, 5u);
}

TEST_F(Shuffle, NoneOrOneCheckpointIsLeftAloneWithoutDrawing)
{
    for (std::int16_t kazu : {std::int16_t{0}, std::int16_t{1}}) {
        setPoints(kazu);
        // The script is empty because no number may be asked for; even the reseeding has to be
        // left out.
        ScriptedRandom random;
        ShufflePoints(state, random);
        EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(random.reseeds, 0);
        EXPECT_EQ(random.draws, 0u);
    }
}

TEST(DrawPointsMarks, FiveMarksInTheirColoursShrunkInsideTheirCells)
{
    GameState state;
    state.PointKazu = 5;
    state.CellW = 10;
    state.CellH = 8;
    // Entry 0 points at cell (9, 9), and no box is expected there. Cell (2, 5) covers x 10 to 20
    // and y 32 to 40 at this size; moving each edge in by 2 gives 12 34 18 38. The colour belongs
    // to the entry's number, not to its cell.
    state.PointX = {9, 1, 2, 3, 7, 60};
    state.PointY = {9, 1, 5, 2, 7, 60};
    RecordingCanvas canvas;
    DrawPoints(state, canvas);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"box 2 2 8 6 0040C0", "box 12 34 18 38 0000FF",
                                                      "box 22 10 28 14 0080FF", "box 62 50 68 54 00FFFF",
                                                      "box 592 474 598 478 00FF00"}));
}

// One cell size and the box it should lead to. On cell (3, 2) a 5 x 6 cell still leaves 12 to 13
// and 8 to 10 after moving in by 2.
struct MarkSize {
    std::int16_t cellW, cellH;
    std::string box;  // of a checkpoint on cell (3, 2); empty for nothing drawn
};

void PrintTo(const MarkSize& c, std::ostream* out)
{
    *out << c.cellW << "x" << c.cellH;
}

class SmallCellMarks : public ::testing::TestWithParam<MarkSize> {};

TEST_P(SmallCellMarks, CornersThatMeetOrCrossGiveOnePixelInsideTheCell)
{
    GameState state;
    state.PointKazu = 1;
    state.CellW = GetParam().cellW;
    state.CellH = GetParam().cellH;
    state.PointX[1] = 3;
    state.PointY[1] = 2;
    RecordingCanvas canvas;
    DrawPoints(state, canvas);
    if (GetParam().box.empty()) {
        EXPECT_TRUE(canvas.calls.empty());
    } else {
        EXPECT_EQ(canvas.calls, std::vector<std::string>{"box " + GetParam().box + " 0040C0"});
    }
}

// When the corners cross, both take their middle, rounded down: 3 x 3 gives x 8 and 7, so 7, and y
// 5 and 4, so 4. Each direction is settled alone, as 2 x 5 shows with one column of two pixels. A
// width of zero or a negative height draws nothing.
INSTANTIATE_TEST_SUITE_P(CellSizes, SmallCellMarks,
                         ::testing::Values(MarkSize{5, 6, "12 8 13 10"}, MarkSize{4, 4, "10 6 10 6"},
                                           MarkSize{3, 3, "7 4 7 4"}, MarkSize{2, 5, "5 7 5 8"},
                                           MarkSize{1, 1, "2 1 2 1"}, MarkSize{0, 5, ""},
                                           MarkSize{5, -1, ""}));

// Checkpoints for the announcement cases: depth and cell of entries 1..5.
class Announcements : public ::testing::Test {
protected:
    // Fills five checkpoints whatever a case's kazu is, so that kazu alone decides how many count.
    // Entry 5 lies on the entrance with depth 1: after a shuffle the order need not follow the
    // depth.
    void SetUp() override
    {
        state.Xn = state.Yn = 20;
        ResetCells(state, maze);
        const Placed points[kMaxPoints + 1] = {{0, {0, 0}},  {4, {3, 12}},   {9, {15, 2}},
                                               {13, {7, 7}}, {20, {10, 18}}, {1, {1, 1}}};
        for (int k = 1; k <= kMaxPoints; ++k) {
            state.PointDepth[k] = static_cast<std::int16_t>(points[k].depth);
            state.PointX[k] = static_cast<std::int16_t>(points[k].at.x);
            state.PointY[k] = static_cast<std::int16_t>(points[k].at.y);
            // The cell gets the same depth as its entry, so depth and coordinates lead to the same
            // checkpoint.
            maze.Cell[points[k].at.y][points[k].at.x] = static_cast<std::int16_t>(points[k].depth);
        }
        // A cell on the route whose depth belongs to no checkpoint.
        maze.Cell[5][5] = 30;
    }
    GameState state;
    Maze maze;
};

// One call of CheckPoint: the state before, the arguments, and what is shown and counted after.
// With kazu 3 and none cleared, stepping on (3, 12) meets entry 1, announces entry 2 at (15, 2)
// and leaves the count at 1. Stepping on (15, 2) first does nothing, as only the next checkpoint
// in turn counts.
struct Transition {
    std::string name;
    std::int16_t kazu, cleared;
    // With 1 the call announces the first checkpoint, or that there is none, without looking at
    // the cell; with 0 it is a step of the player.
    int startFlag;
    Place step;
    std::string box;                 // empty: no box
    std::vector<std::string> panel;  // empty: the panel is not touched
    std::int16_t clearedAfter;
};

void PrintTo(const Transition& t, std::ostream* out)
{
    *out << t.name;
}

// Announcements is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CheckPointTransitions : public Announcements, public ::testing::WithParamInterface<Transition> {};

TEST_P(CheckPointTransitions, AnnouncesAndCountsAsTheTableSays)
{
    const Transition& t = GetParam();
    state.PointKazu = t.kazu;
    state.PointState = t.cleared;
    // The boxes are given the state to watch, so that the count at the moment of showing can be
    // checked below.
    FakeBoxes boxes(&state);
    RecordingPanel panel;
    CheckPoint(static_cast<std::int16_t>(t.step.x), static_cast<std::int16_t>(t.step.y), t.startFlag, state,
               maze, boxes, panel);

    if (t.box.empty()) {
        EXPECT_TRUE(boxes.shown.empty());
    } else {
        // Stops the test here on a wrong number, since the lines below read the first box.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, BoxKind::Plain);
        EXPECT_EQ(boxes.shown[0].text, t.box);
        // The count must still be the old one while the box is up; it rises only afterwards.
        EXPECT_EQ(boxes.shown[0].pointState, t.cleared) << "counted before the box was closed";
    }
    std::vector<std::string> transcript;
    // An announcement replaces the panel's text: one clear, then two full lines. For a silent case
    // the transcript stays empty, so even a lone clear would fail.
    if (!t.panel.empty()) {
        transcript = {"clear", "print " + t.panel[0], "print " + t.panel[1]};
    }
    EXPECT_EQ(panel.transcript, transcript);
    EXPECT_EQ(state.PointState, t.clearedAfter);
}

// Box and panel break the same message at different places, so neither text can be derived from
// the other.
const std::string kAllClearedBox = "全てのチェックポイントはクリアしました\r\n出口は開かれました。";
const std::vector<std::string> kAllClearedPanel = {"全てのチェックポイントはクリア",
                                                   "しました。出口は開かれました。"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CheckPointTransitions,
    ::testing::Values(
        Transition{"StartWithoutCheckpoints", 0, 0, 1, {20, 20}, "",
                   {"チェックポイントはありません", "出口は開かれています。"}, 0},
        Transition{"StartAnnouncesTheFirst", 3, 0, 1, {20, 20},
                   "第１のチェックポイントは\r\nX=  3: Y=  12です",
                   {"第１のチェックポイントは", "X=  3: Y=  12です。"}, 0},
        Transition{"StartDoesNotLookAtTheCell", 1, 0, 1, {3, 12},
                   "第１のチェックポイントは\r\nX=  3: Y=  12です",
                   {"第１のチェックポイントは", "X=  3: Y=  12です。"}, 0},
        Transition{"NoCheckpointsStepDoesNothing", 0, 0, 0, {1, 1}, "", {}, 0},
        Transition{"OtherCellDoesNothing", 3, 0, 0, {5, 5}, "", {}, 0},
        Transition{"LaterCheckpointOutOfTurnDoesNothing", 3, 0, 0, {15, 2}, "", {}, 0},
        Transition{"FirstClearedAnnouncesTheSecond", 3, 0, 0, {3, 12},
                   "第２のチェックポイントは\r\nX=  15: Y=  2です",
                   {"第２のチェックポイントは", "X=  15: Y=  2です。"}, 1},
        Transition{"SecondClearedAnnouncesTheThird", 3, 1, 0, {15, 2},
                   "第３のチェックポイントは\r\nX=  7: Y=  7です",
                   {"第３のチェックポイントは", "X=  7: Y=  7です。"}, 2},
        Transition{"ClearedOneAgainDoesNothing", 3, 1, 0, {3, 12}, "", {}, 1},
        Transition{"LastClearedOpensTheExit", 3, 2, 0, {7, 7}, kAllClearedBox, kAllClearedPanel, 3},
        Transition{"AllClearedStaysSo", 3, 3, 0, {7, 7}, "", {}, 3},
        Transition{"SingleCheckpointOpensTheExitAtOnce", 1, 0, 0, {3, 12}, kAllClearedBox,
                   kAllClearedPanel, 1},
        Transition{"ThirdClearedAnnouncesTheFourth", 5, 2, 0, {7, 7},
                   "第４のチェックポイントは\r\nX=  10: Y=  18です",
                   {"第４のチェックポイントは", "X=  10: Y=  18です。"}, 3},
        Transition{"FourthClearedAnnouncesTheFifth", 5, 3, 0, {10, 18},
                   "第５のチェックポイントは\r\nX=  1: Y=  1です",
                   {"第５のチェックポイントは", "X=  1: Y=  1です。"}, 4},
        Transition{"BackOnTheEntranceClearsTheLast", 5, 4, 0, {1, 1}, kAllClearedBox,
                   kAllClearedPanel, 5},
        Transition{"CellOffTheGridDoesNothing", 3, 0, 0, {-1, 70}, "", {}, 0}),
    [](const auto& tested) { return tested.param.name; });
// clang-format on

}  // namespace
}  // namespace maze
