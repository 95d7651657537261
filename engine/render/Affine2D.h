#pragma once
#include <cmath>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Sprites, UI
// rectangles and text all reach the screen through one of these, so rotation,
// scale and flips compose the same way everywhere.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Translation(Vector2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine2D Scale(Vector2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    static Affine2D Rotation(float degrees) {
        const auto [cs, sn] = CosSinOf(degrees * kDegToRad);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation, then rotation, then scale, applied to a point in that reverse order.
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale) {
        return Translation(position) * Rotation(degrees) * Scale(scale);
    }

    // (this * o)(p) == this(o(p))
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // None when the map squashes the plane flat (a zero scale).
    std::optional<Affine2D> Inverse() const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace Engine
