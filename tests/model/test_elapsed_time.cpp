// Elapsed seconds over midnight with halves to even, and the clock text.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/ElapsedTime.h"

namespace maze {
namespace {

struct Elapsed {
    double now;
    double start;
    std::int32_t seconds;
};

void PrintTo(const Elapsed& c, std::ostream* out)
{
    *out << c.now << " since " << c.start;
}

class ElapsedSeconds : public ::testing::TestWithParam<Elapsed> {};

TEST_P(ElapsedSeconds, RoundsHalvesToEvenAndWrapsAtMidnight)
{
    EXPECT_EQ(elapsedSeconds(GetParam().now, GetParam().start), GetParam().seconds)
        << GetParam().now << " since " << GetParam().start;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElapsedSeconds,
    ::testing::Values(Elapsed{100.0, 100, 0}, Elapsed{100.4, 100, 0}, Elapsed{100.5, 100, 0},
                      Elapsed{100.6, 100, 1}, Elapsed{101.5, 100, 2}, Elapsed{102.5, 100, 2},
                      Elapsed{43210.25, 40000, 3210},
                      // over midnight: the difference comes out negative
                      Elapsed{0.0, 86399, 1}, Elapsed{0.4, 86399, 1}, Elapsed{3.5, 86399, 4},
                      Elapsed{5.5, 86390, 16}, Elapsed{86399.0, 0, 86399},
                      // a start just after midnight and a reading just before the next
                      // one round to a whole day, which the time of day shows as none
                      Elapsed{86399.6, 0, 0},
                      // a clock gone wrong gives no time rather than a wild one
                      Elapsed{std::numeric_limits<double>::quiet_NaN(), 0, 0}, Elapsed{1e300, 0, 0}));

struct ClockText {
    std::int32_t seconds;
    std::string text;
};

void PrintTo(const ClockText& c, std::ostream* out)
{
    *out << c.seconds;
}

class FormatClock : public ::testing::TestWithParam<ClockText> {};

TEST_P(FormatClock, TwoDigitsEachJoinedByColons)
{
    EXPECT_EQ(formatClock(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatClock,
                         ::testing::Values(ClockText{0, "00:00:00"}, ClockText{59, "00:00:59"},
                                           ClockText{60, "00:01:00"}, ClockText{3599, "00:59:59"},
                                           ClockText{3600, "01:00:00"}, ClockText{45296, "12:34:56"},
                                           ClockText{86399, "23:59:59"}, ClockText{90000, "25:00:00"},
                                           ClockText{-5, "00:00:00"}));

}  // namespace
}  // namespace maze
