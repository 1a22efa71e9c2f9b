// How the windows turn their designed twips and point sizes into Qt's
// device-independent pixels, and the faces that stand in for the designed fonts.
//
// The windows were designed on a 120-dpi screen: 12 twips to the pixel, where the
// 200 x 200 view pictures fill their 2400-twip places and captions fill their
// labels. The whole layout, fonts included, keeps those proportions and scales
// with Qt's device-independent pixels on high-density screens.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "model/GameState.h"

namespace ui {

inline constexpr double kTwipsPerPixel = 12.0;

// A colour of the game, written 0x00BBGGRR.
QColor colourOf(maze::Rgb colour);

// Twips to pixels, to the nearest pixel.
int twips(double value);
QRect twipsRect(double left, double top, double width, double height);

// The faces of the layout; Window is the window's default font, inherited.
enum class Face { Window, Mincho, PMincho, Gothic, Times };
enum class Weight { Normal, Bold };

// "ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック" or "Times New Roman"; the window's
// default face is "ＭＳ ゴシック".
QString faceName(Face face);

// A face of the layout at a point size of the 120-dpi design.
QFont designFont(Face face, double points, Weight weight = Weight::Normal);
QFont designFont(const QString& family, double points, bool bold = false);

// Maps the designed faces to the closest installed ones. Call before the first
// window is built.
void installFontSubstitutions();

}  // namespace ui
