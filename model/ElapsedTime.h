// Play time on a clock that knows only the time of day, and the clock's text.
#pragma once

#include <cstdint>
#include <string>

namespace maze {

inline constexpr std::int32_t kSecondsPerDay = 86400;

// Elapsed whole seconds from start to now (halves to even), taken modulo one day.
std::int32_t elapsedSeconds(double now, double start);

// Two digits each for hours, minutes and seconds, joined by ':'.
std::string formatClock(std::int32_t seconds);

}  // namespace maze
