/*
 * Supplies the fills, faces and small parts that the prize themes build their pictures from. A
 * theme lays down a path and hands it to Paint or PaintFlat, which tint it by the look, outline it
 * and leave no path behind. Shapes cover what was drawn earlier, so the order of calls decides
 * what is in front.
 */
#include "PrizeKit.h"

#include <cmath>

#include "Shapes.h"

namespace Art {

Color PrizeLook::Tint(const Color& c) const {
    if (!golden) return c;
    // A luminance-keeping gold ramp: dark parts turn to deep amber, light ones to bright yellow gold.
    const Color dark{0.72, 0.38, 0.0, c.a}, mid{1.0, 0.74, 0.1, c.a}, light{1.0, 0.96, 0.62, c.a};
    // The factor 1.1 lifts the brightness a little, and the clamp keeps near-white colours on the
    // ramp.
    const double l = std::clamp(c.Luma() * 1.1, 0.0, 1.0);
    // The two ramps meet at mid when l is 0.55. A luma of 0.25 gives l = 0.275, halfway from dark
    // to mid.
    return l < 0.55 ? dark.Mix(mid, l / 0.55) : mid.Mix(light, (l - 0.55) / 0.45);
}

void Paint(cairo_t* cr, const PrizeLook& look, const Color& base, double outline) {
    double x0, y0, x1, y1;
    // The gradient spans the path's own bounds, so small and large shapes get the same range from
    // light to dark.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    const Color c = look.Tint(base);
    FillVerticalKeep(cr, c.Shade(0.28), c.Shade(-0.2), y0, y1);
    if (outline > 0)
        Stroke(cr, Palette::Ink, outline);
    else
        cairo_new_path(cr);
}

void PaintFlat(cairo_t* cr, const PrizeLook& look, const Color& c, double outline) {
    FillKeep(cr, look.Tint(c));
    if (outline > 0)
        Stroke(cr, Palette::Ink, outline);
    else
        cairo_new_path(cr);
}

void Face(cairo_t* cr, const PrizeLook& look, double x, double y, double spacing) {
    // Every measure follows from spacing, the distance between the eye centres: 30 gives a radius
    // of 9.6.
    const double r = spacing * 0.32;
    for (const double side : {-1.0, 1.0}) {
        const double ex = x + side * spacing / 2;
        Ellipse(cr, ex, y, r, r * 1.2);
        FillKeep(cr, Palette::White);
        Stroke(cr, Palette::Ink, 2.5);
        // A fake's pupils meet in the middle: the tell a sharp eye learns.
        const double look_at = look.fake ? -side * r * 0.55 : side * r * 0.08;
        Ellipse(cr, ex + look_at, y + r * 0.15, r * 0.55, r * 0.7);
        FillKeep(cr, Palette::Ink);
        cairo_new_path(cr);
        cairo_arc(cr, ex + look_at - r * 0.2, y - r * 0.15, r * 0.2, 0, 2 * Pi);
        FillKeep(cr, Palette::White);
        cairo_new_path(cr);
    }
    // y grows downwards, so these angles trace the lower part of the circle: a smile.
    cairo_arc(cr, x, y + r * 1.1, spacing * 0.22, 0.15 * Pi, 0.85 * Pi);
    Stroke(cr, Palette::Ink, 3);
}

void Cheeks(cairo_t* cr, const PrizeLook& look, double x, double y, double spacing) {
    for (const double side : {-1.0, 1.0}) {
        // Takes the same x, y and spacing as Face, which puts the cheeks outside and below the
        // eyes.
        Ellipse(cr, x + side * spacing * 0.85, y + spacing * 0.45, spacing * 0.2, spacing * 0.12);
        FillKeep(cr, look.Tint(Color::Hex(0xff6f8f, 0.55)));
        cairo_new_path(cr);
    }
}

void Bow(cairo_t* cr, const PrizeLook& look, double x, double y, double size, const Color& c) {
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x, y);
        // One curve leaves the knot and returns to it, forming a whole loop.
        cairo_curve_to(cr, x + side * size, y - size * 0.8, x + side * size * 1.2, y + size * 0.7, x, y);
        Paint(cr, look, c, 3);
    }
    cairo_arc(cr, x, y, size * 0.25, 0, 2 * Pi);
    Paint(cr, look, c.Shade(-0.1), 3);
}

void TeddyBear(cairo_t* cr, const PrizeLook& look, const Color& fur, double scale) {
    cairo_save(cr);
    // Scales about the middle of the base line so the bear keeps standing on it: at 0.5 the head
    // centre moves from y 80 to 128.
    cairo_translate(cr, PrizeMid, PrizeBase);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -PrizeMid, -PrizeBase);
    const Color muzzle = fur.Shade(0.55);
    // Legs and body, then arms, then the head with its ears.
    for (const double side : {-1.0, 1.0}) {
        Ellipse(cr, 80 + side * 30, 162, 20, 14);
        Paint(cr, look, fur);
    }
    Ellipse(cr, 80, 138, 40, 34);
    Paint(cr, look, fur);
    Ellipse(cr, 80, 144, 22, 20);
    PaintFlat(cr, look, muzzle, 0);
    for (const double side : {-1.0, 1.0}) {
        Ellipse(cr, 80 + side * 42, 128, 13, 18);
        Paint(cr, look, fur);
    }
    for (const double side : {-1.0, 1.0}) {
        cairo_arc(cr, 80 + side * 30, 50, 15, 0, 2 * Pi);
        Paint(cr, look, fur);
        cairo_arc(cr, 80 + side * 30, 50, 7, 0, 2 * Pi);
        PaintFlat(cr, look, muzzle, 0);
    }
    Ellipse(cr, 80, 80, 42, 38);
    Paint(cr, look, fur);
    Ellipse(cr, 80, 94, 17, 13);
    PaintFlat(cr, look, muzzle, 2.5);
    Ellipse(cr, 80, 88, 6, 4.5);
    PaintFlat(cr, look, Palette::Ink, 0);
    Face(cr, look, 80, 74, 30);
    cairo_restore(cr);
}

}  // namespace Art
