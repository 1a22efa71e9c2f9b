// Form2's layout: the places, captions and faces of the settings dialog's
// controls, in twips and in the layout's control names.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include <QtGlobal>

#include "model/Settings.h"
#include "ui/controls/DesignedControls.h"

namespace ui::form2 {
// clang-format off

struct SizeChoice {
    std::int16_t side;
    const char* caption;
    double top;
};

inline constexpr std::array<SizeChoice, 3> kFixedSizes{{
    {8, "8 X 8", 720},
    {12, "12 X 12", 1110},
    {20, "20 X 20", 1500},
}};
static_assert(std::all_of(kFixedSizes.begin(), kFixedSizes.end(), [](const SizeChoice& size) {
    return maze::settingOf(maze::SettingName::Xn).holds(size.side);
}));

struct ColourButton {
    const char* caption;
    double left;
    double width;
};

// SYSTEM's button reaches 60 twips further right than designed, just under
// the next button: in a face wider than the designed one, or beside a larger
// indicator, its caption still has room. The frame's ground shows nothing
// of the extra width.
inline constexpr std::array<ColourButton, 6> kColourButtons{{
    {"SYSTEM", 192, 1080},
    {QT_TRANSLATE_NOOP("Layout", "白"), 1248, 588},
    {QT_TRANSLATE_NOOP("Layout", "黒"), 1872, 588},
    {QT_TRANSLATE_NOOP("Layout", "水色"), 2544, 780},
    {QT_TRANSLATE_NOOP("Layout", "緑"), 3408, 588},
    {QT_TRANSLATE_NOOP("Layout", "黄"), 4032, 588},
}};

// The English colour names are longer than the designed buttons: in English the
// buttons stand in two rows of three, in a frame and a dialog grown to hold them.
inline constexpr double kEnglishColourWidth = 1500;
inline constexpr double kEnglishColourRow = 312;
inline constexpr double kEnglishGrowth = 264;
inline constexpr TwipsBox kDialogPlace{888, 1656, 5544, 2976};
inline constexpr TwipsBox kFrame1Place{60, 2100, 4950, 825};

// The outlines of the size group, of the fields and of the checkpoint count.
inline constexpr ShapeDesign kShape1{.name = "Shape1", .place = {60, 360, 3024, 1632}};
inline constexpr ShapeDesign kShape2{.name = "Shape2", .place = {1584, 576, 1380, 1332}};
inline constexpr ShapeDesign kShape3{.name = "Shape3", .place = {3180, 1440, 2292, 492}};

// Label1(0..3); the two titles have a background of their own, which covers
// the outline where it runs behind them.
inline constexpr LabelDesign kLabel1[4] = {
    {.name = "Label1_0", .place = {192, 240, 1752, 312}, .caption = QT_TRANSLATE_NOOP("Layout", "迷路の大きさ"),
     .background = kWindowFill, .face = Face::Mincho, .points = 12, .align = Align::Centre},
    {.name = "Label1_1", .place = {1632, 1020, 432, 312}, .caption = "X =", .face = Face::Times,
     .points = 12, .weight = Weight::Bold},
    {.name = "Label1_2", .place = {1656, 1440, 432, 312}, .caption = "Y =", .face = Face::Times,
     .points = 12, .weight = Weight::Bold},
    {.name = "Label1_3", .place = {3240, 1560, 1830, 210}, .caption = QT_TRANSLATE_NOOP("Layout", "チェックポイント数"),
     .background = kWindowFill, .face = Face::Mincho, .points = 9, .align = Align::Centre},
};

// clang-format on
}  // namespace ui::form2
