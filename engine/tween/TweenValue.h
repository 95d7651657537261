#pragma once
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

// How each kind of tweened value moves between two ends (Interpolate, with an
// eased progress that may overshoot 0..1) and how a relative end is added to
// a start (Offset).
namespace Engine::TweenValue {

inline float Interpolate(float a, float b, float t) { return Lerp(a, b, t); }
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return Lerp(a, b, t); }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Lerp(a, b, t); }
inline Color Interpolate(Color a, Color b, float t) { return Lerp(a, b, t); }
// Counting labels show whole numbers: the nearest one on the way.
inline int Interpolate(int a, int b, float t) {
    const double change = static_cast<double>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(std::lround(a + change * t));
}

inline float Offset(float start, float by) { return start + by; }
inline int Offset(int start, int by) { return start + by; }
inline Vector2 Offset(Vector2 start, Vector2 by) { return start + by; }
inline Vector3 Offset(Vector3 start, Vector3 by) { return start + by; }
inline Color Offset(Color start, Color by) {
    return {start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a};
}

}  // namespace Engine::TweenValue
