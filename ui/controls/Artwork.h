// The game's pictures from its resources: the eight views and the four seal
// markers. A picture is decoded only when its control is first shown, at the
// density of the screen it is shown on, so that pictures never seen cost
// neither time nor memory.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

namespace ui {

// The picture ":/assets/<name>.png" at its own size; the @2x drawing serves
// high-density screens. A null pixmap when there is no such picture.
QPixmap artwork(const QString& name, qreal devicePixelRatio);

// The picture's size in device-independent pixels, read from its header
// without decoding it; empty when there is no such picture.
QSize artworkSize(const QString& name);

// Gives the label the picture the first time it is shown or painted.
void setArtworkWhenShown(QLabel* label, const QString& name);

}  // namespace ui
