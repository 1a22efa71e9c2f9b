// The game's random sources: numbers in [0, 1), reproducible when seeded,
// fresh after every clock reseed.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/Random.h"

namespace maze {
namespace {

template <typename Source>
std::vector<double> draw(Source& source, int count)
{
    std::vector<double> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(source.next());
    }
    return numbers;
}

TEST(SeededRandomSource, SameSeedSameGameWhateverTheReseeds)
{
    SeededRandom a(42), b(42), c(43);
    const std::vector<double> first = draw(a, 50);
    b.reseed();
    std::vector<double> second = draw(b, 25);
    b.reseed();
    const std::vector<double> rest = draw(b, 25);
    second.insert(second.end(), rest.begin(), rest.end());
    EXPECT_EQ(first, second);
    EXPECT_NE(first, draw(c, 50));
}

// The walk picks its direction by quarters of the range; each must come up as often.
TEST(SeededRandomSource, QuartersOfTheRangeComeUpEquallyOften)
{
    SeededRandom random(2024);
    std::array<int, 4> quarters{};
    constexpr int kDraws = 200'000;
    for (int i = 0; i < kDraws; ++i) {
        const double u = random.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ++quarters[static_cast<std::size_t>(u * 4)];
    }
    for (int count : quarters) {
        EXPECT_NEAR(count, kDraws / 4, kDraws / 100);
    }
}

TEST(ClockSeededRandomSource, EveryReseedStartsAFreshSequence)
{
    ClockSeededRandom random;
    random.reseed();
    const std::vector<double> first = draw(random, 8);
    random.reseed();
    const std::vector<double> second = draw(random, 8);
    EXPECT_NE(first, second);
    for (double u : first) {
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
}

}  // namespace
}  // namespace maze
