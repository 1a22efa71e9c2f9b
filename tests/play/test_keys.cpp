// The keyboard, the step with its walking animation and position display, and
// the hidden map toggle, on an open 5 x 5 field.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tests/play/PlayRig.h"

namespace maze::testing {
namespace {

// Adds by hand what these tests need from a started game: a cell size, a heading and a track.
// StartGame is not called, so there are no inner walls in the player's way.
class Field : public MiddleOfField {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the field and the running state have to
        // be set up from here.
        MiddleOfField::SetUp();
        rig.state.CellW = 35;
        rig.state.CellH = 35;
        rig.maze.Heading = 'N';
        // The track begins with the player's own cell as its single entry, so TrackCount() is 1
        // before any step.
        rig.maze.resetTrack(3, 3);
    }
};

// The heading before the key and the one after it, from the turn table.
struct KeyCase {
    int key;
    // 0 is forward, 1 back, 2 left and 3 right, each relative to the heading before the key.
    int command;
    char from;
    char to;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << "key " << c.key;
}

// Field already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DirectionKeys : public Field, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DirectionKeys, TurnAndWithShiftAloneStep)
{
    const auto [key, command, from, heading] = GetParam();
    EXPECT_EQ(Game::KeyIndex(key), command);
    EXPECT_TRUE(Game::IsGameKey(key));

    rig.maze.Heading = from;
    rig.game.KeyCommand(key, 0);
    EXPECT_EQ(rig.maze.Heading, heading);
    EXPECT_EQ(rig.window.c.label6[command], kLabelPressed);
    EXPECT_EQ(rig.state.PosX, 3);
    EXPECT_EQ(rig.state.PosY, 3);

    // Shift together with Ctrl or Alt must not step either. The heading is put back each time
    // because a key may still turn the player, and the track count of 1 shows that no step was
    // taken.
    for (int notShiftAlone : {kCtrl, kAlt, kShift | kCtrl, kShift | kAlt}) {
        rig.maze.Heading = from;
        rig.game.KeyCommand(key, notShiftAlone);
        EXPECT_EQ(rig.maze.TrackCount(), 1) << "shift state " << notShiftAlone;
    }

    rig.maze.Heading = from;
    rig.game.KeyCommand(key, kShift);
    EXPECT_EQ(rig.maze.Heading, heading);
    EXPECT_EQ(rig.maze.TrackCount(), 2);
    // A comparison counts as 1 or 0, so W gives dx = 0 - 1 = -1 and N gives dy = -1; y grows
    // towards the south.
    const int dx = (heading == 'E') - (heading == 'W');
    const int dy = (heading == 'S') - (heading == 'N');
    EXPECT_EQ(rig.state.PosX, 3 + dx);
    EXPECT_EQ(rig.state.PosY, 3 + dy);
}

// Each of the four commands is reached by an arrow, a keypad digit and a letter. The new heading
// depends on the old one: left turns N to W, but S to E.
INSTANTIATE_TEST_SUITE_P(Keys, DirectionKeys,
                         ::testing::Values(KeyCase{vk::Up, 0, 'N', 'N'}, KeyCase{vk::Numpad8, 0, 'S', 'S'},
                                           KeyCase{vk::F, 0, 'E', 'E'}, KeyCase{vk::Down, 1, 'N', 'S'},
                                           KeyCase{vk::Numpad2, 1, 'W', 'E'}, KeyCase{vk::B, 1, 'E', 'W'},
                                           KeyCase{vk::Left, 2, 'N', 'W'}, KeyCase{vk::Numpad4, 2, 'S', 'E'},
                                           KeyCase{vk::L, 2, 'E', 'N'}, KeyCase{vk::Right, 3, 'N', 'E'},
                                           KeyCase{vk::Numpad6, 3, 'S', 'W'}, KeyCase{vk::R, 3, 'W', 'N'}));

TEST_F(Field, SpaceStepsOnceWhateverTheShift)
{
    rig.game.KeyCommand(vk::Space, 0);
    EXPECT_EQ(rig.state.PosY, 2);
    rig.game.KeyCommand(vk::Space, kShift);
    EXPECT_EQ(rig.state.PosY, 1);
    EXPECT_EQ(rig.maze.Heading, 'N');
    EXPECT_EQ(rig.maze.TrackCount(), 3);

    // Now facing the northern edge.
    const Controls before = rig.window.c;
    // Three ways of stepping, by space, by direct call and by Shift with forward, all have to stop
    // at the edge. The track keeps its three entries, the start cell and two steps.
    rig.game.KeyCommand(vk::Space, 0);
    rig.game.StepForward();
    rig.game.KeyCommand(vk::Up, kShift);
    EXPECT_EQ(rig.state.PosY, 1);
    EXPECT_EQ(rig.maze.TrackCount(), 3);
    EXPECT_EQ(rig.maze.Heading, 'N');
    EXPECT_EQ(rig.window.c.label3Caption, before.label3Caption);
}

TEST_F(Field, OtherKeysAndKeysWithoutAGameDoNothing)
{
    // Brings the view up for the current heading first, so that the snapshot is taken of a window
    // already in use.
    rig.game.TurnCommand(0, 0);
    const Controls before = rig.window.c;
    // Enter, keypad 5, A, Shift, Home, the lower-case code of l, F1.
    EXPECT_TRUE(Game::IsGameKey(vk::Space));
    // Space is a game key without a direction, so KeyIndex answers -1 for it just as for foreign
    // keys. Only IsGameKey tells the two apart.
    EXPECT_EQ(Game::KeyIndex(vk::Space), -1);
    // The list deduces one element type, so the letter is turned into an int to match the other
    // codes.
    for (int key : {13, 101, 65, 16, 36, int{'l'}, 112}) {
        EXPECT_FALSE(Game::IsGameKey(key)) << key;
        EXPECT_EQ(Game::KeyIndex(key), -1) << key;
        rig.game.KeyCommand(key, 0);
        rig.game.KeyCommand(key, kShift);
    }
    EXPECT_EQ(rig.window.c, before);
    EXPECT_EQ(rig.maze.TrackCount(), 1);

    rig.game.StopGame();
    const Controls stopped = rig.window.c;
    // These keys all act during a game; here the missing game alone has to keep them from doing
    // anything.
    for (int key : {vk::Space, vk::Up, vk::Left, vk::F, vk::Numpad6}) {
        rig.game.KeyCommand(key, kShift);
    }
    rig.game.StepForward();
    EXPECT_EQ(rig.window.c, stopped);
    EXPECT_EQ(rig.maze.TrackCount(), 1);
    EXPECT_EQ(rig.maze.Heading, 'N');
}

TEST_F(Field, TheWalkShowsTwoPassesOfFramesAndEndsOnTheNewView)
{
    rig.game.TurnCommand(0, 0);
    // Each frame is held right after it is painted, with the frame still the
    // only view shown and no event handled on the way.
    std::vector<std::pair<std::size_t, std::set<int>>> held;
    // Notes at each hold how many repaints there have been so far and which views are visible at
    // that moment.
    rig.pump.onHold = [&] { held.push_back({rig.window.repaints.size(), rig.window.visibleViews()}); };
    const int processedBefore = rig.pump.processed;
    rig.game.StepForward();
    using Frames = std::vector<std::pair<int, std::set<int>>>;
    EXPECT_EQ(rig.window.repaints, (Frames{{3, {3}}, {4, {4}}, {3, {3}}, {4, {4}}}));
    // The repaint count goes up by exactly one from hold to hold, so no frame is painted without
    // being held and none is held twice.
    EXPECT_EQ(held,
              (std::vector<std::pair<std::size_t, std::set<int>>>{{1, {3}}, {2, {4}}, {3, {3}}, {4, {4}}}));
    for (double seconds : rig.pump.holds) {
        EXPECT_GE(seconds, 0.025);
        EXPECT_LE(seconds, 0.04);
    }
    // The animation waits by holds alone. Handling events or sleeping here could let another
    // command in halfway through the step.
    EXPECT_EQ(rig.pump.processed, processedBefore);
    EXPECT_TRUE(rig.pump.sleeps.empty());
    EXPECT_EQ(rig.window.visibleViews(), std::set<int>{7});
    EXPECT_EQ(rig.window.frontView(), 7);
}

TEST_F(Field, ThePositionShowsOrHides)
{
    rig.game.StepForward();
    EXPECT_EQ(rig.window.c.label8, (std::array<std::string, 2>{"3", "2"}));
    EXPECT_EQ(rig.window.c.picture4Clears, 1);
    rig.state.LdispFlag = 0;
    rig.game.StepForward();
    EXPECT_EQ(rig.window.c.label8, (std::array<std::string, 2>{"?", "?"}));
}

TEST_F(Field, MarkersFollowTheStepsOnlyWhileTheMapIsShown)
{
    rig.game.StepForward();
    // With the map hidden a step leaves the markers where they were, here still at the empty
    // rectangle.
    EXPECT_EQ(rig.window.c.image2[0], PixelRect{});
    rig.game.ToggleMap(kRightButton, kCtrl | kAlt);
    ASSERT_EQ(rig.state.MapFlag, 1);
    rig.game.KeyCommand(vk::Right, kShift);  // east to (4, 2)
    for (int i = 0; i < 4; ++i) {
        // Cell (4, 2) starts at 3 * 35 = 105 and 1 * 35 = 35. A marker lies 2 pixels inside on
        // every side, which gives 107, 37 and a size of 35 - 4 = 31. All four move together,
        // though only the first is visible.
        EXPECT_EQ(rig.window.c.image2[i], (PixelRect{107, 37, 31, 31})) << "marker " << i;
    }
    EXPECT_EQ(rig.window.c.image2Visible, (std::array{true, false, false, false}));
}

struct ToggleCase {
    int button;
    int shift;
    bool game;
};

void PrintTo(const ToggleCase& c, std::ostream* out)
{
    *out << "button " << c.button << " shift " << c.shift << (c.game ? " game" : " idle");
}

class Toggle : public Field, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggle, ActsOnlyOnARightClickWithCtrlAndAltDuringAGame)
{
    const auto [button, shift, game] = GetParam();
    if (!game) {
        rig.game.StopGame();
    }
    rig.window.c.picture1 = {279, 21, 175, 175};
    // Column and row differ, so a mix-up of x and y would show: column 2 gives 37 and row 4 gives
    // 107.
    rig.state.PosX = 2;
    rig.state.PosY = 4;
    const Controls before = rig.window.c;

    rig.game.ToggleMap(button, shift);
    // The shift value has to match exactly, so Ctrl and Alt with Shift held as well does nothing.
    const bool acts = button == kRightButton && shift == (kCtrl | kAlt) && game;
    if (!acts) {
        EXPECT_EQ(rig.window.c, before);
        EXPECT_EQ(rig.state.MapFlag, 0);
        return;
    }
    EXPECT_EQ(rig.state.MapFlag, 1);
    EXPECT_TRUE(rig.window.c.picture1Visible);
    // 454 is the right edge of the map, 279 + 175. The second toggle puts the label back in its
    // usual place.
    EXPECT_EQ(std::pair(rig.window.c.label1Left, rig.window.c.label1Top), std::pair(454, 180));
    EXPECT_EQ(rig.window.c.image2Visible, (std::array{true, false, false, false}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rig.window.c.image2[i], (PixelRect{37, 107, 31, 31})) << "marker " << i;
    }
    EXPECT_EQ(rig.window.markerRepaints, 4);

    rig.game.ToggleMap(button, shift);
    EXPECT_EQ(rig.state.MapFlag, 0);
    EXPECT_FALSE(rig.window.c.picture1Visible);
    EXPECT_EQ(std::pair(rig.window.c.label1Left, rig.window.c.label1Top), std::pair(kExitLeft, kExitTop));
    EXPECT_EQ(rig.window.c.image2Visible, (std::array{false, false, false, false}));
}

// Three buttons, eight shift values and a game running or not make 48 cases, of which at most one
// may act.
std::vector<ToggleCase> toggleCases()
{
    std::vector<ToggleCase> cases;
    for (int button : {kLeftButton, kRightButton, kMiddleButton}) {
        for (int shift = 0; shift < 8; ++shift) {
            for (bool game : {false, true}) {
                cases.push_back({button, shift, game});
            }
        }
    }
    return cases;
}

// Test names must be unique within the suite, so all three fields go into the name.
INSTANTIATE_TEST_SUITE_P(ButtonsAndModifiers, Toggle, ::testing::ValuesIn(toggleCases()),
                         [](const auto& test) {
                             const ToggleCase& c = test.param;
                             return "Button" + std::to_string(c.button) + "Shift" + std::to_string(c.shift)
                                    + (c.game ? "Game" : "Idle");
                         });

// The marker size is the cell less 4 pixels: a side of 4 gives 0, and a side of 3 would give -1
// but must also end at 0.
TEST_F(Field, TinyCellsGiveMarkersNoSize)
{
    for (int side : {4, 3}) {
        rig.state.CellW = static_cast<std::int16_t>(side);
        rig.state.CellH = static_cast<std::int16_t>(side);
        // The toggle of the round before left the map on. Without this the next one would hide the
        // map instead of placing the markers anew.
        rig.state.MapFlag = 0;
        rig.game.ToggleMap(kRightButton, kCtrl | kAlt);
        EXPECT_EQ(rig.window.c.image2[3], (PixelRect{2 * side + 2, 2 * side + 2, 0, 0}));
    }
}

}  // namespace
}  // namespace maze::testing
