// Elapsed play time and the clock text.
#include "model/ElapsedTime.h"

#include <cstdio>

#include "model/Rounding.h"

namespace maze {

std::int32_t elapsedSeconds(double now, double start)
{
    const double difference = roundHalfEven(now - start);
    // A clock that reports nonsense must not turn into an undefined conversion.
    if (!(difference > -2.0 * kSecondsPerDay && difference < 2.0 * kSecondsPerDay)) {
        return 0;
    }
    auto seconds = static_cast<std::int32_t>(difference);
    if (seconds < 0) {
        seconds += kSecondsPerDay;
    }
    // The clock only knows the time of day: a whole day of play reads as none.
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
    }
    return seconds;
}

std::string formatClock(std::int32_t seconds)
{
    // Elapsed times are never negative; show a negative value as no time at all.
    if (seconds < 0) {
        seconds = 0;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
    return text;
}

}  // namespace maze
