// Rounding as the whole game does it: halves go to the even neighbour.
#pragma once

#include <cmath>

namespace maze {

// Nearest whole number, ties to the even one.
inline double roundHalfEven(double v)
{
    return std::nearbyint(v);
}

}  // namespace maze
