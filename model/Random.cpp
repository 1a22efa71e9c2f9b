// The uniform numbers of the game: a clock-seeded source and a reproducible one.
#include "model/Random.h"

#include <chrono>

namespace maze {

namespace {

// 53 random bits make every double in [0, 1) on the grid 2^-53 equally likely.
double toUnit(std::uint64_t bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// splitmix64's finaliser: nearby clock readings give unrelated seeds.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void ClockSeededRandom::reseed()
{
    const auto steady =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Two reseeds within one clock tick must still differ, hence the device.
    const std::uint64_t extra = (static_cast<std::uint64_t>(device_()) << 32) ^ device_();
    // One mixed 64-bit seed: a seed sequence takes longer than the whole walk of a small maze.
    engine_.seed(mix(mix(steady ^ mix(wall)) ^ extra));
}

double ClockSeededRandom::next()
{
    return toUnit(engine_());
}

double SeededRandom::next()
{
    return toUnit(engine_());
}

}  // namespace maze
