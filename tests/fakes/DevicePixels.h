// Where logical pixels land on the device at a screen scale, for the tests that
// look at drawings pixel by pixel.
#pragma once

#include <cmath>

#include <QRect>

namespace ui::testing {

// The device pixels that lie wholly inside a rectangle of logical pixels.
inline QRect deviceInside(const QRect& logical, qreal scale)
{
    const int left = static_cast<int>(std::ceil(logical.left() * scale - 1e-6));
    const int top = static_cast<int>(std::ceil(logical.top() * scale - 1e-6));
    const int right = static_cast<int>(std::floor((logical.left() + logical.width()) * scale + 1e-6));
    const int bottom = static_cast<int>(std::floor((logical.top() + logical.height()) * scale + 1e-6));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace ui::testing
