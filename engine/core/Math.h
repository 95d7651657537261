/*
 * Small value types for positions, colours and rectangles, with the arithmetic, blending and angle
 * helpers that work on them. The types hold plain floats and hand results back by value, apart
 * from the compound assignments, which change their left side. Vector and colour blends go through
 * the float Lerp, so they share its behaviour outside 0..1.
 */
#pragma once
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // (3, 4) has length 5 and gives (0.6, 0.8); a vector no longer than 1e-6 gives zero instead of
    // a division by almost nothing.
    Vector2 Normalized() const { float m = Magnitude(); return m > 1e-6f ? *this / m : Vector2{}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is wanted, at z 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

// Colour channels are 0..1, as tweens interpolate them linearly.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0 and 255 land on 0 and 1; the ints are not clamped, so 510 gives 2.
    static constexpr Color FromRGBA8(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    // All four edges count as inside: a rect at x 0 with width 10 takes in x = 10, and so does its
    // neighbour starting at 10.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

// t is not clamped: Lerp(10, 20, 0.25) is 12.5, and t = 1.5 overshoots to 25.
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// A NaN fails both comparisons and comes back as it is.
inline constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline constexpr float kDegToRad = 3.14159265358979f / 180.f;

// The cosine and sine of a turn; most things on screen are not turned, and an
// unturned one gets the very same values without the calls into libm.
struct CosSin {
    float c, s;
};
inline CosSin CosSinOf(float radians) {
    // -0 also equals 0, so the angle itself is handed back as the sine and keeps its sign, as
    // std::sin would.
    return radians == 0 ? CosSin{1.f, radians} : CosSin{std::cos(radians), std::sin(radians)};
}

}  // namespace Engine
