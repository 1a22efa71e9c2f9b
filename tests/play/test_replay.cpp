// The replay after the goal: the seal's pictures and places, the dotted path,
// the one-second pauses across midnight, and games stopped or replaced while
// the replay pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/play/PlayRig.h"

namespace maze::testing {
namespace {

// An 8 x 8 game whose track is laid by hand from (1, 1).
class HandTrack : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.state.Xn = 8;
        rig.state.Yn = 8;
        // Width and height differ so that a mix-up of the two axes changes the expected numbers.
        rig.state.CellW = 35;
        rig.state.CellH = 30;
        rig.setRunning();
        rig.clock.now = 1000.25;
    }
    // Each letter moves one cell and adds an entry, without regard to walls. "EESW" gives the
    // entries (1, 1), (2, 1), (3, 1), (3, 2) and (2, 2).
    void lay(const std::string& moves)
    {
        rig.maze.resetTrack(1, 1);
        int x = 1, y = 1;
        for (char m : moves) {
            x += (m == 'E') - (m == 'W');
            y += (m == 'S') - (m == 'N');
            rig.maze.addToTrack(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
        }
    }
    Rig rig;
};

struct SealCase {
    const char* name;
    const char* moves;
    // The index of the marker expected after each move, so there is one entry for every letter of
    // moves.
    std::vector<int> markers;
};

void PrintTo(const SealCase& c, std::ostream* out)
{
    *out << c.moves;
}

class Seal : public HandTrack, public ::testing::WithParamInterface<SealCase> {};

TEST_P(Seal, WaddlesAlongTheTrack)
{
    const SealCase& c = GetParam();
    lay(c.moves);
    struct Seen {
        int marker;
        PixelRect box;
    };
    std::vector<Seen> seen;  // at every pause: the marker shown and where
    rig.pump.onSleep = [&] {
        int marker = -1;
        // Looks for the one visible marker; a second one fails the check, and -1 remains if none
        // is shown.
        for (int k = 0; k < 4; ++k) {
            if (rig.window.c.image2Visible[k]) {
                EXPECT_EQ(marker, -1) << "two markers at once";
                marker = k;
            }
        }
        EXPECT_EQ(rig.window.c.image2[1], rig.window.c.image2[0]);
        seen.push_back({marker, rig.window.c.image2[0]});
    };

    EXPECT_EQ(rig.game.ReplayTrack(), ReplayEnd::Finished);

    const std::size_t moves = c.markers.size();
    // A track of n moves has n + 1 entries, and the replay pauses once on each of them.
    ASSERT_EQ(seen.size(), moves + 1);
    EXPECT_EQ(seen[0].marker, 0);
    EXPECT_EQ(seen[0].box, (PixelRect{2, 2, 31, 26}));
    for (std::size_t j = 1; j <= moves; ++j) {
        // Track entries count from 1 and the first is the start cell, so move j leads to entry j +
        // 1.
        const int x = rig.maze.TrackX[j + 1];
        const int y = rig.maze.TrackY[j + 1];
        EXPECT_EQ(seen[j].marker, c.markers[j - 1]) << "move " << j;
        // The last move is left out because the seal spends that pause on the exit cell, wherever
        // the laid track ends.
        if (j < moves) {
            EXPECT_EQ(seen[j].box, (PixelRect{(x - 1) * 35 + 2, (y - 1) * 30 + 2, 31, 26}));
        }
    }
    // The last pause is spent on the exit cell, then the seal leaves the map.
    EXPECT_EQ(seen[moves].box, (PixelRect{7 * 35 + 2, 7 * 30 + 2, 31, 26}));
    // At the end all markers stand one column beyond the last, at 8 * 35 + 2 = 282, still on the
    // exit's row. The last one shown stays visible there.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(rig.window.c.image2[k], (PixelRect{8 * 35 + 2, 7 * 30 + 2, 31, 26}));
    }
    EXPECT_EQ(rig.window.c.image2Visible[c.markers.back()], true);
}

// The marker depends on the move and on the marker before it. Beginning from 0, a move south gives
// 3 and the next one south gives 0 again, but south after marker 1 gives 2.
INSTANTIATE_TEST_SUITE_P(Moves, Seal,
                         ::testing::Values(SealCase{"EastFourTimes", "EEEE", {1, 0, 1, 0}},
                                           SealCase{"SouthThreeTimes", "SSS", {3, 0, 3}},
                                           SealCase{"EastSouthWest", "ESW", {1, 2, 3}},
                                           SealCase{"EastEastSouthWest", "EESW", {1, 0, 3, 2}},
                                           SealCase{"BackAndForth", "EESNWW", {1, 0, 3, 0, 3, 2}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HandTrack, DrawsADottedPathThroughTheCentresOnHalfPixels)
{
    lay("EESW");
    // Set to solid so that the dotted style found afterwards can only come from the replay.
    rig.window.canvas.style = LineStyle::Solid;
    ASSERT_EQ(rig.game.ReplayTrack(), ReplayEnd::Finished);
    const Ink pen = Ink::Pen;
    const LineStyle dot = LineStyle::Dotted;
    // The centre of column x is x * 35 - 17.5 and that of row y is y * 30 - 15, so cell (3, 1) has
    // 87.5 and 15. The first segment enters from the left edge. The last runs from the end of the
    // laid track to the right edge at 8 * 35 = 280, on the exit's row at 8 * 30 - 15 = 225.
    EXPECT_EQ(rig.window.canvas.segments, (std::vector<Segment>{
                                              {0, 15, 17.5, 15, pen, dot},
                                              {17.5, 15, 52.5, 15, pen, dot},
                                              {52.5, 15, 87.5, 15, pen, dot},
                                              {87.5, 15, 87.5, 45, pen, dot},
                                              {87.5, 45, 52.5, 45, pen, dot},
                                              {52.5, 45, 280, 225, pen, dot},
                                          }));
    EXPECT_EQ(rig.window.canvas.style, LineStyle::Dotted);
}

TEST_F(HandTrack, EndsAtOnceWhenNoGameRuns)
{
    lay("EE");
    rig.game.StopGame();
    // The entry stub is drawn before the replay looks for a running game, so one segment appears
    // even though the result is Stopped.
    EXPECT_EQ(rig.game.ReplayTrack(), ReplayEnd::Stopped);
    EXPECT_EQ(rig.window.canvas.segments.size(), 1u);  // the entry stub
    EXPECT_TRUE(rig.pump.sleeps.empty());
}

struct PauseCase {
    const char* name;
    double start;
    const char* moves;
    // The length in seconds of every pause, in order. The comparison is exact, which works because
    // the start times are whole quarters of a second.
    std::vector<double> sleeps;
};

void PrintTo(const PauseCase& c, std::ostream* out)
{
    *out << c.name;
}

class Pauses : public HandTrack, public ::testing::WithParamInterface<PauseCase> {};

// A pause waits until the clock is a second past the mark, the clock rounded
// to a whole second; just before midnight the mark can be 86400 itself.
TEST_P(Pauses, LastHalfASecondToASecondAndAHalfAcrossMidnight)
{
    const PauseCase& c = GetParam();
    rig.clock.now = c.start;
    lay(c.moves);
    EXPECT_EQ(rig.game.ReplayTrack(), ReplayEnd::Finished);
    EXPECT_EQ(rig.pump.sleeps, c.sleeps);
}

// 1000.25 rounds to 1000, so the first pause ends at 1001, after 0.75 seconds. Halves round to the
// even second: 1000.5 goes down to 1000 and waits 0.5, while 1001.5 goes up to 1002 and waits 1.5.
// Close to midnight 86399.75 rounds to 86400 and waits 1.25. After the first pause the clock
// stands on a whole second, so later pauses last exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Clock, Pauses,
    ::testing::Values(PauseCase{"InTheDay", 1000.25, "E", {0.75, 1}},
                      PauseCase{"HalfRoundsDownToEven", 1000.5, "E", {0.5, 1}},
                      PauseCase{"HalfRoundsUpToEven", 1001.5, "E", {1.5, 1}},
                      PauseCase{"OverMidnight", 86398.25, "EEEE", {0.75, 1, 1, 1, 1}},
                      PauseCase{"StartingInTheLastHalfSecond", 86399.75, "E", {1.25, 1}},
                      PauseCase{"StartingHalfASecondBeforeMidnight", 86399.5, "E", {1.5, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

// A seeded game played to the exit cell, facing the open exit.
class AtTheExit : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.state.PointKazu = 0;
        rig.game.StartGame();
        Walker walker(rig);
        walker.walkToExitFacingEast();
        // Fails SetUp itself if the walk went wrong, in which case GoogleTest skips the test body.
        ASSERT_FALSE(HasFatalFailure());
        // The view ahead names the exit, so the next step forward leaves the maze and begins the
        // goal.
        ASSERT_EQ(rig.window.c.label3Caption[0], "EXIT");
        // The walls share the canvas with the path; subtracting this count leaves just what the
        // replay has drawn.
        wallSegments = rig.window.canvas.segments.size();
        track = rig.maze.TrackCount();
        // The stop test reads track entry 3 and needs moves still to come after the second pause.
        ASSERT_GT(track, 3);
    }
    // Runs once, at the given pause of the replay.
    void atPause(std::size_t pause, std::function<void()> then)
    {
        actAt = pause;
        action = std::move(then);
        rig.pump.onSleep = [this] {
            // The current pause is already in the list when the hook runs, so a size of 1 means
            // the first pause is under way.
            if (action && rig.pump.sleeps.size() == actAt) {
                // The action is emptied before it runs, because it may start a game whose own
                // replay pauses and comes back into this hook.
                const auto run = std::exchange(action, nullptr);
                run();
            }
        };
    }
    std::size_t actAt = 0;
    std::function<void()> action;
    Rig rig{31};
    std::size_t wallSegments = 0;
    int track = 0;
};

// The stop comes in the second pause. The replay still draws the move to entry 3 and sets the
// markers there, and only then ends. With no new game in its place the goal is wound up as usual,
// with the closing box and the idle menus.
TEST_F(AtTheExit, AStopDuringAPauseFinishesTheEntryAndEndsTheReplay)
{
    atPause(2, [this] { rig.game.StopGame(); });
    rig.game.StepForward();

    const auto& segments = rig.window.canvas.segments;
    ASSERT_EQ(segments.size() - wallSegments, 3u);  // the entry stub and two moves, no exit stub
    const double w = rig.state.CellW, h = rig.state.CellH;
    // The right edge of the cell less half a cell is its centre, where every move of the path
    // ends.
    EXPECT_EQ(segments.back().x2, rig.maze.TrackX[3] * w - w / 2);
    EXPECT_EQ(segments.back().y2, rig.maze.TrackY[3] * h - h / 2);
    EXPECT_EQ(rig.window.c.image2[0].left, (rig.maze.TrackX[3] - 1) * w + 2);
    EXPECT_EQ(rig.window.c.image2[0].top, (rig.maze.TrackY[3] - 1) * h + 2);
    EXPECT_EQ(rig.pump.sleeps.size(), 2u);
    EXPECT_EQ(rig.boxes.shown.back(), (Box{BoxKind::Information, kClosing}));
    EXPECT_TRUE(rig.window.idle());
    EXPECT_TRUE(rig.window.messages.lines().empty());
    EXPECT_EQ(rig.window.c.label6, (std::array{kLabelAtRest, kLabelAtRest, kLabelAtRest, kLabelAtRest}));
    EXPECT_TRUE(rig.window.c.picture1Visible);
}

// The old goal resumes after the nested start has returned. It must not draw, show the closing box
// or reset the menus, as the window and canvas now belong to the new game.
TEST_F(AtTheExit, ANewGameDuringAPauseIsLeftAlone)
{
    atPause(2, [this] {
        rig.game.StopGame();
        rig.game.StartGame();
    });
    rig.game.StepForward();

    EXPECT_EQ(rig.pump.sleeps.size(), 2u);
    EXPECT_EQ(rig.boxes.count(kClosing), 0);
    EXPECT_EQ(rig.boxes.shown.back(), (Box{BoxKind::Plain, "GAME START !"}));
    const Controls& c = rig.window.c;
    EXPECT_TRUE(rig.window.building());
    EXPECT_TRUE(c.timer1);
    EXPECT_TRUE(c.label3Visible[1]);
    EXPECT_FALSE(c.picture1Visible);
    EXPECT_TRUE(c.shape1Visible);
    EXPECT_EQ(c.image2Visible, (std::array{false, false, false, false}));
    EXPECT_EQ(c.label6[0], kLabelPressed);
    EXPECT_EQ(rig.window.canvas.style, LineStyle::Solid);
    for (const Segment& s : rig.window.canvas.segments) {
        EXPECT_EQ(s.style, LineStyle::Solid);
    }
    EXPECT_EQ(rig.maze.TrackCount(), 1);
    EXPECT_EQ(rig.window.messages.lines(),
              (std::vector<std::string>{"チェックポイントはありません", "出口は開かれています。"}));
}

// A turn forward with Shift both turns and steps, so it has to reach the goal just as StepForward
// does.
TEST_F(AtTheExit, ShiftWithForwardAtTheOpenExitStepsOut)
{
    rig.game.TurnCommand(0, kShift);
    EXPECT_EQ(rig.boxes.count("GOAL !\r\n時間は\r\n00:00:00"), 1);
    EXPECT_EQ(rig.boxes.count(kClosing), 1);
    EXPECT_TRUE(rig.window.idle());
}

TEST_F(AtTheExit, TheProgramEndingDuringAPauseEndsTheGoalAtOnce)
{
    atPause(1, [this] { rig.game.abandon(); });
    rig.game.StepForward();

    EXPECT_EQ(rig.pump.sleeps.size(), 1u);
    EXPECT_EQ(rig.boxes.count(kClosing), 0);
    // Only the entry stub is there: unlike a stop, abandon() does not let the replay finish the
    // move it was pausing before.
    EXPECT_EQ(rig.window.canvas.segments.size() - wallSegments, 1u);
    EXPECT_TRUE(rig.window.building());  // nothing more was touched, not even the menus
}

// During the replay the player still stands at the open exit and the game still counts as running.
// Without a guard these steps would begin a second goal inside the first.
TEST_F(AtTheExit, AStepOutDuringTheReplayDoesNothing)
{
    atPause(1, [this] {
        rig.game.StepForward();
        rig.game.KeyCommand(vk::Space, 0);
        rig.game.KeyCommand(vk::Up, kShift);
    });
    rig.game.StepForward();

    EXPECT_EQ(rig.boxes.count("GOAL !\r\n時間は\r\n00:00:00"), 1);
    EXPECT_EQ(rig.boxes.count(kClosing), 1);
    EXPECT_EQ(rig.maze.TrackCount(), track);
    EXPECT_EQ(rig.pump.sleeps.size(), static_cast<std::size_t>(track));
    // One stub on entering, track - 1 moves and one stub on leaving make track + 1 segments.
    EXPECT_EQ(rig.window.canvas.segments.size() - wallSegments, static_cast<std::size_t>(track + 1));
    EXPECT_TRUE(rig.window.idle());
}

// A whole new game, with goal and replay, runs inside the first pause of the old replay. The new
// goal must not be taken for a step out during the old one, and the old replay must end silently
// afterwards, which leaves a single closing box.
TEST_F(AtTheExit, TheGoalOfANewGameDuringAnOldReplayStillWorks)
{
    int newTrack = 0;
    atPause(1, [&] {
        rig.game.StopGame();
        rig.game.StartGame();
        Walker walker(rig);
        walker.walkToExitFacingEast();
        newTrack = rig.maze.TrackCount();
        rig.game.StepForward();
    });
    rig.game.StepForward();

    ASSERT_GT(newTrack, 1);
    EXPECT_EQ(rig.boxes.count("GOAL !\r\n時間は\r\n00:00:00"), 2);
    EXPECT_EQ(rig.boxes.count(kClosing), 1);
    // One pause of the old replay and then one for each track entry of the new game; the old one
    // does not pause again.
    EXPECT_EQ(rig.pump.sleeps.size(), static_cast<std::size_t>(1 + newTrack));
    EXPECT_TRUE(rig.window.idle());
    EXPECT_TRUE(rig.window.c.picture1Visible);
    // The last segment is still the new replay's exit stub, ending at the right edge of the map,
    // so the old replay has drawn nothing after it.
    const Segment& exitStub = rig.window.canvas.segments.back();
    EXPECT_EQ(exitStub.x2, rig.state.Xn * rig.state.CellW);
    EXPECT_EQ(exitStub.style, LineStyle::Dotted);
}

}  // namespace
}  // namespace maze::testing
