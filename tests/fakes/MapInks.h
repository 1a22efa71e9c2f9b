// The two inks of the overhead map: the colours it took from the system for
// its walls and its ground when it was made, which it keeps as its palette.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace maze::testing {

inline QColor mapPen(const QWidget& map)
{
    return map.palette().color(QPalette::WindowText);
}

inline QColor mapGround(const QWidget& map)
{
    return map.palette().color(QPalette::Window);
}

}  // namespace maze::testing
