/*
 * Holds the colour value the painters compute with and the few colours they share. Operations
 * return a new Color and leave the original unchanged.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace Art {

// A straight-alpha colour with channels in 0..1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0).
    Color Shade(double amount) const {
        // Each channel moves the fraction t towards the target: 0.4 becomes 0.7 with Shade(0.5)
        // and 0.2 with Shade(-0.5). Alpha stays.
        const double target = amount > 0 ? 1.0 : 0.0;
        const double t = std::clamp(amount < 0 ? -amount : amount, 0.0, 1.0);
        return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
    }
    // Blends alpha as well; t is not clamped, so callers keep it in 0..1.
    Color Mix(const Color& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    // The weights add up to 1, so white gives 1.
    double Luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

namespace Palette {
inline constexpr Color White = Color::Hex(0xffffff);
inline constexpr Color Ink = Color::Hex(0x2a1f3d);  // the outline colour of the whole game
inline constexpr Color Gold = Color::Hex(0xffc83a);
inline constexpr Color GoldDark = Color::Hex(0xc7871a);
inline constexpr Color Shadow = Color::Hex(0x1a1030, 0.28);
}  // namespace Palette

}  // namespace Art
