/*
 * Draws integers and floats from one process-wide generator that starts from a fixed seed, so the
 * same calls in the same order repeat the same values until Seed changes it.
 */
#include "engine/core/Random.h"

namespace Engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{0x5eed1234u};
    return engine;
}

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range takes no draw, so the sequence does not move on.
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw exactly uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For Range(1, 7) the span is 6 and the top 4 of the 2^64 possible draws are drawn again,
    // which leaves a multiple of 6.
    std::uint64_t draw;
    do { draw = Engine()(); } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // 24 random bits give every float step in [0, 1] including both ends.
    return static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace Engine
