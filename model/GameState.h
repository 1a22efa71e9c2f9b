// The state every part of the game shares: the six settings, the map cell size,
// the player's place, the checkpoint tables, and the maze grids with the track.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Settings.h"

namespace maze {

// Colours are 24-bit values written 0x00BBGGRR.
using Rgb = std::uint32_t;

inline constexpr int kGridSize = kMaxSide + 2;  // 60 cells and one ring of sentinels around them

// Values of the depth grid.
inline constexpr std::int16_t kBorder = -1;    // the sentinel ring
inline constexpr std::int16_t kUnentered = 0;  // never entered by the walk
inline constexpr std::int16_t kClosed = -2;    // entered and closed as a dead end
inline constexpr std::int16_t kNoPoint = -3;   // a checkpoint entry not in play

// Bits of the wall grid.
inline constexpr std::uint8_t kEastWall = 1;
inline constexpr std::uint8_t kSouthWall = 2;

// Values that live for the whole run of the program.
struct GameState {
    // the six settings, with their defaults from the table of settings
    std::int16_t Xn = settingOf(SettingName::Xn).fallback;  // the maze's width in cells, 5..60
    std::int16_t Yn = settingOf(SettingName::Yn).fallback;  // the maze's height in cells, 5..60
    // the size chosen: 0 8 x 8, 1 12 x 12, 2 20 x 20, 3 a free size
    std::int16_t SepFlag = settingOf(SettingName::SepFlag).fallback;
    // the background: 0 system, 1 white, 2 black, 3 light blue, 4 green, 5 yellow
    std::int16_t ColorFlag = settingOf(SettingName::ColorFlag).fallback;
    // 1 shows the player's column and row, anything else "?"
    std::int16_t LdispFlag = settingOf(SettingName::LdispFlag).fallback;
    // how many checkpoints a game has, 0..5
    std::int16_t PointKazu = settingOf(SettingName::PointKazu).fallback;

    std::int16_t CellW = 0;       // a cell's width on the map, in pixels
    std::int16_t CellH = 0;       // a cell's height on the map, in pixels
    std::int16_t PosX = 0;        // the player's column
    std::int16_t PosY = 0;        // the player's row
    std::int16_t MapFlag = 0;     // 1 while the hidden toggle shows the map during a game
    std::int16_t PointState = 0;  // how many checkpoints are cleared; the exit opens at PointKazu
    std::int16_t ExitLeft = 0;    // the designed place of the EXIT label, in window pixels
    std::int16_t ExitTop = 0;

    // Checkpoint k = 1..PointKazu: its depth on the route and its cell; entry 0 is unused.
    std::array<std::int16_t, kMaxPoints + 1> PointDepth{};
    std::array<std::int16_t, kMaxPoints + 1> PointX{};
    std::array<std::int16_t, kMaxPoints + 1> PointY{};

    // The exit is open once every checkpoint has been cleared.
    bool exitOpen() const { return PointState == PointKazu; }
};

// Where the game keeps each setting, in the order of the table of settings.
inline constexpr std::array<std::int16_t GameState::*, kSettings.size()> kSettingValues{
    &GameState::Xn,        &GameState::Yn,        &GameState::SepFlag,
    &GameState::ColorFlag, &GameState::LdispFlag, &GameState::PointKazu,
};

// The one check of the settings' ranges: every setting in the range of its
// row of the table. The store brings stored values into these ranges and the
// settings dialog produces no others, so a game always starts with them.
constexpr bool settingsInRange(const GameState& state)
{
    for (std::size_t row = 0; row < kSettings.size(); ++row) {
        if (!kSettings[row].holds(state.*kSettingValues[row])) {
            return false;
        }
    }
    return true;
}

static_assert(settingsInRange(GameState{}), "the defaults are values the game can play");

// True when the state's maze size fits the grids. A game's size always does
// (settingsInRange); the grid operations also serve smaller mazes laid out
// by hand.
constexpr bool fitsTheGrids(const GameState& state)
{
    return state.Xn >= 0 && state.Xn <= kMaxSide && state.Yn >= 0 && state.Yn <= kMaxSide;
}

// The maze of the current game; it stays from one game to the next.
struct Maze {
    // Row first: Cell[y][x], rows and columns 0..61.
    std::array<std::array<std::int16_t, kGridSize>, kGridSize> Cell{};
    std::array<std::array<std::uint8_t, kGridSize>, kGridSize> Wall{};

    std::int16_t WallFlag = 0;  // 1 while a wall stands straight ahead: no step
    char Heading = 'E';         // 'N', 'S', 'W' or 'E'

    // The cells the player stood on, in order. Entry 0 is unused so that the
    // entries are numbered 1..TrackCount(); the track grows without limit.
    std::vector<std::int16_t> TrackX{0};
    std::vector<std::int16_t> TrackY{0};
    std::int32_t StartTime = 0;  // the clock at the start, in whole seconds since midnight

    int TrackCount() const { return static_cast<int>(TrackX.size()) - 1; }
    void resetTrack(std::int16_t x, std::int16_t y)
    {
        TrackX.assign({0, x});
        TrackY.assign({0, y});
    }
    void addToTrack(std::int16_t x, std::int16_t y)
    {
        TrackX.push_back(x);
        TrackY.push_back(y);
    }
};

// Resets the wall grid over the current maze and the three checkpoint tables.
void ClearBoard(GameState& state, Maze& maze);

// Prepares the depth grid for an Xn x Yn maze: 0 inside, the border ring -1.
void ResetCells(const GameState& state, Maze& maze);

}  // namespace maze
