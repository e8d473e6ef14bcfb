#pragma once
// The program's random source: a 64-bit Mersenne twister, seeded from the system unless a seed is
// given. A seeded one draws the same numbers on every run, as a measurement that must be repeated
// needs.

// own
#include "core/services/services.h"

// std
#include <cstdint>
#include <random>

class MersenneRandom final : public IRandomSource {
public:
    MersenneRandom() : engine_(std::random_device{}()) {}
    explicit MersenneRandom(std::uint64_t seed) : engine_(seed) {}
    int Random(int range) override
    {
        if (range <= 0)
            return 0;
        return std::uniform_int_distribution<int>(0, range - 1)(engine_);
    }
    void Seed(std::uint64_t seed) override { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};
