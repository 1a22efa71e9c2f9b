// Random sources for tests: one that hands out a script of numbers and one
// that counts what a seeded source was asked for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/Random.h"

namespace maze::testing {

// Hands out the given numbers in order and counts what was asked of it.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> numbers = {}) : numbers_(std::move(numbers)) {}
    void reseed() override
    {
        ++reseeds;
        if (draws == 0) {
            ++reseedsBeforeFirstDraw;
        }
    }
    double next() override
    {
        if (draws >= numbers_.size()) {
            ADD_FAILURE() << "the script of " << numbers_.size() << " numbers ran out";
            ++draws;
            return 0.0;
        }
        return numbers_[draws++];
    }
    std::size_t left() const { return numbers_.size() - std::min(draws, numbers_.size()); }

    int reseeds = 0;
    int reseedsBeforeFirstDraw = 0;
    std::size_t draws = 0;

private:
    std::vector<double> numbers_;
};

// A seeded source that counts its draws.
class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
    void reseed() override { ++reseeds; }
    double next() override
    {
        ++draws;
        return inner_.next();
    }
    int reseeds = 0;
    long draws = 0;

private:
    SeededRandom inner_;
};

}  // namespace maze::testing
