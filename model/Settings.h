// The six settings the player chooses and the store keeps: one table of their
// keys, their values when the store has none, and the values the game can
// play with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace maze {

inline constexpr int kMinSide = 5;  // a maze's side, in cells
inline constexpr int kMaxSide = 60;
inline constexpr int kMaxPoints = 5;  // the checkpoints of a game

// The settings, in the order of the table and of the store.
enum class SettingName : std::size_t { Xn, Yn, SepFlag, ColorFlag, LdispFlag, PointKazu };

struct Setting {
    SettingName name;
    const char* key;        // its key in the store's section
    std::int16_t fallback;  // its value when the store has no such key
    std::int16_t low;       // the values the game can play with
    std::int16_t high;

    constexpr bool holds(int value) const { return value >= low && value <= high; }
};

inline constexpr std::int16_t kLow16 = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int16_t kHigh16 = std::numeric_limits<std::int16_t>::max();

// The grids hold 5..60 cells a side and the checkpoint tables five entries in
// play; the other three settings are used as whatever 16-bit value they hold.
inline constexpr std::array<Setting, 6> kSettings{{
    {SettingName::Xn, "Xn", 8, kMinSide, kMaxSide},
    {SettingName::Yn, "Yn", 8, kMinSide, kMaxSide},
    {SettingName::SepFlag, "SepFlag", 0, kLow16, kHigh16},
    {SettingName::ColorFlag, "ColorFlag", 0, kLow16, kHigh16},
    {SettingName::LdispFlag, "LdispFlag", 1, kLow16, kHigh16},
    {SettingName::PointKazu, "PointKazu", 3, 0, kMaxPoints},
}};

constexpr const Setting& settingOf(SettingName name)
{
    return kSettings[static_cast<std::size_t>(name)];
}

constexpr bool tableInOrder()
{
    for (std::size_t row = 0; row < kSettings.size(); ++row) {
        if (kSettings[row].name != SettingName{row} || !kSettings[row].holds(kSettings[row].fallback)) {
            return false;
        }
    }
    return true;
}
static_assert(tableInOrder(), "each row in the place of its name, with a default the game can play");

}  // namespace maze
