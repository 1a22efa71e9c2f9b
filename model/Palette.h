// The game's colours by name, as 0x00BBGGRR values: the plain colours the
// designs are painted in, and what each of them colours in the game.
#pragma once

#include <array>
#include <optional>

#include "model/GameState.h"

namespace maze {

// The plain colours, named as a player sees them.
namespace colour {
inline constexpr Rgb Black = 0x000000;
inline constexpr Rgb White = 0xFFFFFF;
inline constexpr Rgb Grey = 0xC0C0C0;
inline constexpr Rgb Teal = 0xC0C000;
inline constexpr Rgb Cyan = 0xFFFF00;
inline constexpr Rgb LightCyan = 0xFFFF80;
inline constexpr Rgb Yellow = 0x00FFFF;
inline constexpr Rgb LightYellow = 0x80FFFF;
inline constexpr Rgb Green = 0x00FF00;
inline constexpr Rgb LightGreen = 0x80FF80;
inline constexpr Rgb PaleGreen = 0xC0FFC0;
inline constexpr Rgb Red = 0x0000FF;
inline constexpr Rgb BrickRed = 0x0040C0;
inline constexpr Rgb Orange = 0x0080FF;
}  // namespace colour

// The marks of checkpoints 1 to 5 on the map, by checkpoint number; there is
// no checkpoint 0.
inline constexpr Rgb kPointColours[] = {
    0, colour::BrickRed, colour::Red, colour::Orange, colour::Yellow, colour::Green};

// The direction labels: all four at rest, the one pressed last lit.
inline constexpr Rgb kLabelAtRest = colour::Teal;
inline constexpr Rgb kLabelPressed = colour::Orange;

// The designed text colour on every ground the designs give a colour of its
// own, whatever the system's colour scheme.
inline constexpr Rgb kDesignedInk = colour::Black;

// One background colour the player can choose: the main window's background
// (std::nullopt for the system's window-background colour) and the text
// colour of its "START" label, which stays readable on it.
struct ColourChoice {
    std::optional<Rgb> background;
    Rgb startText;
};

// The choices by ColorFlag, in the order of the settings dialog's buttons.
inline constexpr std::array<ColourChoice, 6> kColourChoices{{
    {std::nullopt, colour::Black},
    {colour::White, colour::Black},
    {colour::Black, colour::White},
    {colour::LightCyan, colour::Black},
    {colour::LightGreen, colour::Black},
    {colour::LightYellow, colour::Black},
}};

}  // namespace maze
