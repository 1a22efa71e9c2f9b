// Number rules the whole game shares: rounding halves to even, and times of day.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace maze {

inline constexpr std::int32_t kSecondsPerDay = 86400;

// Nearest whole number, ties to the even one.
inline double roundHalfEven(double v) { return std::nearbyint(v); }

// Elapsed whole seconds from start to now, taken modulo one day.
std::int32_t elapsedSeconds(double now, double start);

// Two digits each for hours, minutes and seconds, joined by ':'.
std::string formatClock(std::int32_t seconds);

}  // namespace maze
