#pragma once
#include <cstdint>
#include <random>

namespace Engine {

// The one shared random source. The distributions are our own so a seed gives
// the same run on every standard library (the browser build uses libc++).
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();

private:
    static std::mt19937_64& Engine();
};

}  // namespace Engine
