#pragma once
#include "engine/core/Math.h"

namespace Engine {

// Where text (or a block of laid out children) sits: three rows by three columns.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The anchor as fractions of the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vector2 AnchorFactors(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3, row = index / 3;
    return {column * 0.5f, 1.f - row * 0.5f};
}

}  // namespace Engine
