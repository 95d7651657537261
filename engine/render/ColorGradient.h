#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct ColorKey {
    float time;  // 0..1 of the span
    Color color;
};

// A colour (alpha included) that changes over a 0..1 span through a few keys,
// linearly between them and held beyond the first and last. No keys: white.
class ColorGradient {
public:
    ColorGradient() = default;
    explicit ColorGradient(std::vector<ColorKey> keys);

    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> keys_;
};

}  // namespace Engine
