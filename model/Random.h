// The game's source of uniform random numbers in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace maze {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called at the start of every operation that draws numbers.
    virtual void reseed() = 0;
    virtual double next() = 0;
};

// The game's source: every reseed takes a fresh seed from the clock.
class ClockSeededRandom : public RandomSource {
public:
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine_{0};
    // Opened once: opening the system's entropy source costs more than a
    // whole walk of a small maze.
    std::random_device device_;
};

// A reproducible source: seeded once, reseed() keeps the sequence going, so a
// whole game follows from one seed.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void reseed() override {}
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace maze
