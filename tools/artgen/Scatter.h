#pragma once
#include <cstdint>

namespace Art {

// A fixed-seed sequence for scattering stars, snow and bubbles: the same
// seed always places them at the same spots, so the images never change
// between runs.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }
    double Range(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

}  // namespace Art
