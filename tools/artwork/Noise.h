// The artwork's randomness: a hash-seeded generator and value noise, the same on
// every machine, so that drawing the pictures again gives identical files.
#pragma once

#include <cmath>
#include <cstdint>

namespace artwork {

// splitmix64: small, fast and the same on every machine, so a re-run gives identical files.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};

inline std::uint64_t mix(std::int64_t a, std::int64_t b, std::uint64_t salt)
{
    return static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ULL
           ^ static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4FULL ^ salt * 0x165667B19E3779F9ULL;
}

inline std::int64_t floorMod(std::int64_t a, std::int64_t period)
{
    return ((a % period) + period) % period;
}

inline double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

// Value noise on a lattice of `freq` points per unit; with `wrapU` the pattern repeats every
// unit along u, so that a wall looks the same one cell further on (the walking frames rely on it).
inline double valueNoise(double u, double v, int freq, bool wrapU, std::uint64_t salt)
{
    const double x = u * freq;
    const double y = v * freq;
    const auto i = static_cast<std::int64_t>(std::floor(x));
    const auto j = static_cast<std::int64_t>(std::floor(y));
    const double fx = smooth(x - static_cast<double>(i));
    const double fy = smooth(y - static_cast<double>(j));
    auto at = [&](std::int64_t a, std::int64_t b) {
        const std::int64_t ia = wrapU ? floorMod(a, freq) : a;
        return Rng(mix(ia, b, salt)).uniform();
    };
    const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
    const double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
    return top + (bottom - top) * fy - 0.5;
}

}  // namespace artwork
