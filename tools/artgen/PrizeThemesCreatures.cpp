/*
 * Draws the six prize themes that show creatures, each picture painted from back to front. The
 * tier in the look chooses the colour and which shapes or extras appear, so one function yields a
 * skin's whole range; the bonus arrives with the top tier and the fake with tier 0. Gold is
 * applied by passing the look on to the paint helpers, while ink outlines keep their colour.
 * Themes that call Face get a fake's crossed eyes from it.
 */
#include <array>
#include <cmath>
#include <cstddef>

#include "PrizeTheme.h"
#include "Shapes.h"

namespace Art::PrizeThemes {

namespace {
using C = Color;

template <class T, std::size_t N>
const T& Pick(const T (&items)[N], int tier) { return items[tier % N]; }

void Nose(cairo_t* cr, const PrizeLook& look, double x, double y, double size) {
    Ellipse(cr, x, y, size, size * 0.7);
    PaintFlat(cr, look, Palette::Ink, 0);
}

// Collects four lines that fan out from 2 to 8 pixels above and below y, then strokes them
// together. Ink isn't tinted, so no look is needed.
void Whiskers(cairo_t* cr, double x, double y) {
    for (const double side : {-1.0, 1.0})
        for (const double dy : {-4.0, 4.0}) {
            cairo_move_to(cr, x + side * 16, y + dy * 0.5);
            cairo_line_to(cr, x + side * 44, y + dy * 2);
        }
    Stroke(cr, Palette::Ink, 2.5);
}

// Fourteen tufts on a ring slightly wider than the head. Must be drawn before the head, which then
// hides their inner parts.
void LionMane(cairo_t* cr, const PrizeLook& look) {
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * Pi / 14;
        cairo_arc(cr, 80 + 52 * std::cos(a), 90 + 50 * std::sin(a), 20, 0, 2 * Pi);
        Paint(cr, look, C::Hex(0xc8641a), 4);
    }
}
}  // namespace

void Animals(cairo_t* cr, const PrizeLook& look) {
    const C furs[] = {C::Hex(0xa8acb8), C::Hex(0xff9a3a), C::Hex(0xb5773f), C::Hex(0xf6f2ec),
                      C::Hex(0xff9ab8), C::Hex(0xf6f2ec), C::Hex(0xffc83a)};
    const C fur = Pick(furs, look.tier), inner = C::Hex(0xffb0c8);
    // Wraps as Pick does, so the shape stays paired with its fur colour.
    const int kind = look.tier % 7;
    Ellipse(cr, 80, 150, 48, 28);
    // Kinds 3 and 5 share the same light fur; the dark body, ears and eye patches set kind 5
    // apart.
    Paint(cr, look, kind == 5 ? C::Hex(0x2a2a34) : fur);
    if (kind == 6) LionMane(cr, look);
    // These ears come before the head so that it covers their bases. Kind 2 gets its ears later,
    // and kind 6 has only the mane.
    for (const double side : {-1.0, 1.0}) {
        switch (kind) {
            case 0:
                cairo_arc(cr, 80 + side * 42, 50, 24, 0, 2 * Pi);
                Paint(cr, look, fur);
                cairo_arc(cr, 80 + side * 42, 50, 13, 0, 2 * Pi);
                PaintFlat(cr, look, inner, 0);
                break;
            case 1:
            case 4:
                cairo_move_to(cr, 80 + side * 16, 52);
                // Kind 4 shares this triangle but with a tip 16 pixels lower, for shorter ears.
                cairo_line_to(cr, 80 + side * 46, kind == 1 ? 24 : 40);
                cairo_line_to(cr, 80 + side * 50, 72);
                cairo_close_path(cr);
                Paint(cr, look, fur);
                break;
            case 3:
                Ellipse(cr, 80 + side * 20, 34, 13, 34);
                Paint(cr, look, fur);
                Ellipse(cr, 80 + side * 20, 36, 6, 24);
                PaintFlat(cr, look, inner, 0);
                break;
            case 5:
                cairo_arc(cr, 80 + side * 36, 54, 17, 0, 2 * Pi);
                Paint(cr, look, C::Hex(0x2a2a34));
                break;
            default: break;
        }
    }
    cairo_arc(cr, 80, 94, 50, 0, 2 * Pi);
    Paint(cr, look, fur);
    // Painted after the head, so these ears hang over its sides.
    if (kind == 2)
        for (const double side : {-1.0, 1.0}) {
            Ellipse(cr, 80 + side * 48, 94, 16, 30);
            Paint(cr, look, C::Hex(0x7a4a22));
        }
    if (kind == 5)
        for (const double side : {-1.0, 1.0}) {
            // Centred 18 to each side, exactly where Face puts the eyes for a spacing of 36, and
            // drawn first so the eyes stay on top.
            Ellipse(cr, 80 + side * 18, 90, 15, 18);
            PaintFlat(cr, look, C::Hex(0x2a2a34), 0);
        }
    Face(cr, look, 80, 88, 36);
    Cheeks(cr, look, 80, 88, 36);
    // The snout with two nostrils takes the place of the plain nose.
    if (kind == 4) {
        Ellipse(cr, 80, 114, 18, 12);
        Paint(cr, look, C::Hex(0xff7aa0), 3);
        for (const double side : {-1.0, 1.0}) {
            Ellipse(cr, 80 + side * 6, 114, 3, 4);
            PaintFlat(cr, look, Palette::Ink, 0);
        }
    } else {
        Nose(cr, look, 80, 104, 6);
    }
    if (kind == 1 || kind == 0) Whiskers(cr, 80, 106);
}

void Robots(cairo_t* cr, const PrizeLook& look) {
    const C metals[] = {C::Hex(0xa0a8b8), C::Hex(0xe8413c), C::Hex(0x3a8fe0), C::Hex(0x4cbf4a),
                        C::Hex(0xff9a1f), C::Hex(0x9a5aff), C::Hex(0xdfe6f0)};
    const C metal = Pick(metals, look.tier);
    for (const double side : {-1.0, 1.0}) {
        // RoundedRect takes the left edge, so half the width is subtracted to centre the foot: the
        // two span 42..66 and 94..118. Feet and arms come first, and the body covers their inner
        // edges.
        RoundedRect(cr, 80 + side * 26 - 12, 158, 24, 18, 4);
        Paint(cr, look, C::Hex(0x5a6478));
        RoundedRect(cr, 80 + side * 54 - 8, 118, 16, 40, 8);
        Paint(cr, look, metal.Shade(-0.15));
    }
    RoundedRect(cr, 38, 110, 84, 54, 12);
    Paint(cr, look, metal);
    // From tier 3 a heart replaces the row of three lights.
    if (look.tier >= 3) {
        Heart(cr, 80, 138, 26);
        Paint(cr, look, C::Hex(0xff4d6e), 3);
    } else {
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 62 + i * 18, 137, 6, 0, 2 * Pi);
            Paint(cr, look, i == 1 ? C::Hex(0xffd23f) : C::Hex(0x7bff5a), 3);
        }
    }
    const double antennaTop = 12;
    // Reaches down to y 42, below the top of either head shape, so the head drawn next hides the
    // lower end.
    cairo_move_to(cr, 80, 42);
    cairo_line_to(cr, 80, antennaTop + 8);
    Stroke(cr, Palette::Ink, 5);
    cairo_arc(cr, 80, antennaTop + 6, look.tier >= 2 ? 10 : 7, 0, 2 * Pi);
    Paint(cr, look, look.tier >= 2 ? C::Hex(0xff5a5a) : C::Hex(0x8a96a8), 4);
    // Even tiers get a box and odd ones a dome. Both span x 30..130 and end at y 112, so the
    // screen, face and side knobs fit either; the Paint after the branches fills whichever path
    // was laid.
    if (look.tier % 2 == 0)
        RoundedRect(cr, 30, 38, 100, 74, 14);
    else {
        cairo_move_to(cr, 30, 112);
        cairo_line_to(cr, 30, 84);
        cairo_curve_to(cr, 30, 20, 130, 20, 130, 84);
        cairo_line_to(cr, 130, 112);
        cairo_close_path(cr);
    }
    Paint(cr, look, metal);
    RoundedRect(cr, 42, 58, 76, 42, 12);
    PaintFlat(cr, look, C::Hex(0x1e2a3e), 4);
    Face(cr, look, 80, 74, 34);
    for (const double side : {-1.0, 1.0}) {
        // Drawn after the head and overlapping its edge by 2 pixels, so no gap shows.
        RoundedRect(cr, 80 + side * 54 - 6, 62, 12, 26, 4);
        Paint(cr, look, C::Hex(0x5a6478), 4);
    }
    // Tier 6 is the top of this skin's seven prizes, so the bonus is crowned too. Crown isn't
    // given the look, and the colour passed to it is untinted.
    if (look.tier == 6) Crown(cr, 80, 40, 44, C::Hex(0x3ae0ff));
}

void Plush(cairo_t* cr, const PrizeLook& look) {
    const C furs[] = {C::Hex(0xd8b48a), C::Hex(0xa86a3a), C::Hex(0xff9ac0), C::Hex(0x7ab8ff),
                      C::Hex(0xf4f0ea), C::Hex(0xb89aff), C::Hex(0x7ee0b8), C::Hex(0xf2b04a)};
    // Every tier is the same bear in another fur. Extras add up as the tier rises: a bow from 1, a
    // heart from 3, a star from 5 and a crown at 7.
    TeddyBear(cr, look, Pick(furs, look.tier), 1.0);
    if (look.tier >= 1) {
        const C bows[] = {C::Hex(0xe8413c), C::Hex(0x3a8fe0), C::Hex(0xffd23f), C::Hex(0xff4d9a)};
        // Four bows serve seven tiers: tier 1 takes the second colour, and tier 4 is the first to
        // wear the first one.
        Bow(cr, look, 80, 116, 18, Pick(bows, look.tier));
    }
    if (look.tier >= 3) {
        Heart(cr, 80, 146, 30);
        Paint(cr, look, C::Hex(0xff4d6e), 3.5);
    }
    if (look.tier >= 5) {
        Star(cr, 112, 46, 14, 6, 5);
        Paint(cr, look, C::Hex(0xffe23d), 3);
    }
    if (look.tier == 7) Crown(cr, 80, 46, 46, C::Hex(0x3a8fe0));
}

void SeaCreatures(cairo_t* cr, const PrizeLook& look) {
    // The same outline is laid three times: to fill the glass, to clip the contents and to draw
    // the edge.
    const auto bowl = [&]() {
        cairo_new_path(cr);
        // With y pointing down, the arc runs from upper right through the bottom to upper left;
        // closing it draws a straight line across at about y 68.
        cairo_arc(cr, 80, 108, 68, -Pi * 0.2, Pi * 1.2);
        cairo_close_path(cr);
    };
    bowl();
    Paint(cr, look, C::Hex(0xe6f8ff, 0.85));
    cairo_save(cr);
    bowl();
    // Keeps water, pebbles and fish inside the glass, so the water can be a plain rectangle wider
    // than the bowl.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 76, 160, 110);
    PaintFlat(cr, look, C::Hex(0x6fd0ff, 0.8), 0);
    for (int i = 0; i < 7; ++i) {
        // Pebbles are 17 apart with a radius of 10, so they overlap into a closed bed; every
        // second one sits 4 higher.
        cairo_arc(cr, 28 + i * 17, 170 - (i % 2) * 4, 10, 0, 2 * Pi);
        Paint(cr, look, i % 2 ? C::Hex(0xff9a7a) : C::Hex(0xffe0a0), 2.5);
    }
    // The fish, facing left.
    const C bodies[] = {C::Hex(0x8aa8c8), C::Hex(0xff8a1f), C::Hex(0xffd23a), C::Hex(0xb88aff), C::Hex(0xff6a3a)};
    const C body = Pick(bodies, look.tier);
    // Half the body's height. Tiers 2 and 3 are taller, and the tail and spines further down are
    // placed from the same centre.
    const double fx = 84, fy = 114, tall = look.tier == 3 ? 34 : look.tier == 2 ? 32 : 22;
    // The tail starts 6 pixels inside the body's end, and the body painted next covers the joint.
    cairo_move_to(cr, fx + 30, fy);
    cairo_line_to(cr, fx + (look.tier == 4 ? 62 : 50), fy - 20);
    cairo_line_to(cr, fx + (look.tier == 4 ? 62 : 50), fy + 20);
    cairo_close_path(cr);
    Paint(cr, look, body.Shade(-0.1), 3.5);
    Ellipse(cr, fx, fy, 36, tall);
    Paint(cr, look, body, 3.5);
    if (look.tier == 1 || look.tier == 3)
        for (const double dx : {-8.0, 12.0}) {
            cairo_save(cr);
            // A clip 2 pixels smaller than the body keeps the stripes within its outline. It
            // narrows the bowl's clip, which the inner restore brings back.
            Ellipse(cr, fx, fy, 34, tall - 2);
            cairo_clip(cr);
            cairo_rectangle(cr, fx + dx - 4, fy - 40, 8, 80);
            PaintFlat(cr, look, Palette::White, 2.5);
            cairo_restore(cr);
        }
    if (look.tier == 2)
        for (int i = 0; i < 8; ++i) {
            const double a = i * Pi / 4;
            // Eight spines, one every 45 degrees, start 2 pixels inside the body's edge so that
            // they look attached.
            cairo_move_to(cr, fx + 34 * std::cos(a), fy + 30 * std::sin(a));
            cairo_line_to(cr, fx + 44 * std::cos(a), fy + 40 * std::sin(a));
            Stroke(cr, Palette::Ink, 3);
        }
    // The fish has its own single eye and ignores look.fake, which is why the theme table gives
    // this skin a crack instead.
    cairo_arc(cr, fx - 18, fy - 4, 7, 0, 2 * Pi);
    PaintFlat(cr, look, Palette::White, 2.5);
    cairo_arc(cr, fx - 19, fy - 4, 3.5, 0, 2 * Pi);
    PaintFlat(cr, look, Palette::Ink, 0);
    for (int i = 0; i < 3; ++i) {
        // Three bubbles rise to the left, their radius growing from 4 to 6.
        cairo_arc(cr, 44 - i * 6, 96 - i * 14, 4 + i, 0, 2 * Pi);
        Stroke(cr, Palette::White, 2.5);
    }
    // The clip has to end before the edge is drawn, or the outer half of the stroke would be cut
    // off.
    cairo_restore(cr);
    bowl();
    Stroke(cr, Palette::Ink, PrizeOutline);
    Ellipse(cr, 80, 48, 56, 9);
    Paint(cr, look, C::Hex(0xc8eeff), 4);
    Gloss(cr, 40, 92, 8, 24, 0.7);
}

void Dinosaurs(cairo_t* cr, const PrizeLook& look) {
    const C skins[] = {C::Hex(0x7ad06a), C::Hex(0x5ab8ff), C::Hex(0xff9a5a), C::Hex(0xb88aff),
                       C::Hex(0xff6f8f), C::Hex(0x4ac0a0), C::Hex(0xe8413c), C::Hex(0x4a5ac8)};
    const C skin = Pick(skins, look.tier), belly = C::Hex(0xfff0c8);
    // Plates come from tier 2, horns from tier 5, and spots on odd tiers, so tiers 5 and 7 show
    // all three.
    const bool plates = look.tier >= 2, horns = look.tier >= 5, spots = look.tier % 2 == 1;
    // Shifted right so that the feet, not the tail, stand round the middle.
    cairo_save(cr);
    cairo_translate(cr, 6, 0);
    if (plates)
        for (int i = 0; i < 4; ++i) {
            // The sine lifts the plates along an arched back: the outer two by about 4.6 pixels,
            // the inner two by 11.1.
            const double x = 38 + i * 20, y = 104 - std::sin((i + 0.5) / 4 * Pi) * 12;
            cairo_move_to(cr, x - 10, y + 10);
            cairo_line_to(cr, x, y - 18);
            cairo_line_to(cr, x + 10, y + 10);
            cairo_close_path(cr);
            Paint(cr, look, look.tier >= 6 ? C::Hex(0xffd23f) : C::Hex(0xff7a4a), 4);
        }
    // The tail is laid before the body, which then covers its thick end.
    cairo_move_to(cr, 40, 124);
    cairo_curve_to(cr, 20, 136, 10, 146, 4, 156);
    cairo_curve_to(cr, 30, 158, 50, 156, 60, 150);
    cairo_close_path(cr);
    Paint(cr, look, skin);
    for (const double x : {50.0, 92.0}) {
        RoundedRect(cr, x - 12, 146, 24, 30, 8);
        Paint(cr, look, skin.Shade(-0.1));
    }
    Ellipse(cr, 72, 134, 48, 32);
    Paint(cr, look, skin);
    Ellipse(cr, 80, 142, 28, 18);
    PaintFlat(cr, look, belly, 0);
    // The neck comes after the body and covers its outline there; the head, drawn later, hides the
    // neck's top.
    RoundedRect(cr, 92, 70, 28, 70, 14);
    Paint(cr, look, skin);
    if (horns) {
        // The base lies within the head's ellipse, so the head painted next leaves only the tip
        // showing.
        cairo_move_to(cr, 96, 50); cairo_curve_to(cr, 80, 30, 90, 20, 98, 14); cairo_line_to(cr, 106, 44);
        cairo_close_path(cr);
        Paint(cr, look, C::Hex(0xfff4e0), 3.5);
    }
    Ellipse(cr, 112, 66, 35, 29);
    Paint(cr, look, skin);
    if (spots)
        for (const auto& p : {std::array<double, 3>{56, 122, 7}, {76, 116, 5}, {44, 138, 5}, {128, 52, 4}}) {
            cairo_arc(cr, p[0], p[1], p[2], 0, 2 * Pi);
            PaintFlat(cr, look, skin.Shade(-0.25), 0);
        }
    Face(cr, look, 114, 60, 26);
    Cheeks(cr, look, 114, 60, 26);
    if (look.tier == 7) Crown(cr, 114, 40, 36, C::Hex(0xe8203a));
    cairo_restore(cr);
}

void Mascots(cairo_t* cr, const PrizeLook& look) {
    const C bodies[] = {C::Hex(0x9be04a), C::Hex(0x5ad0ff), C::Hex(0xff8ac0), C::Hex(0xffd23a),
                        C::Hex(0xb88aff), C::Hex(0xff7a4a), C::Hex(0x4ac0a0), C::Hex(0xf4f6ff)};
    const C body = Pick(bodies, look.tier);
    // Odd tiers are 12 pixels shorter. The headgear and the gloss are placed from top and move
    // with it, while the face stays put.
    const double top = 44 + (look.tier % 2) * 12;
    const auto blob = [&]() {
        cairo_move_to(cr, 14, 170);
        // Both curves have a control point level with top, so the two halves meet there without a
        // corner.
        cairo_curve_to(cr, 8, 100, 40, top, 80, top);
        cairo_curve_to(cr, 120, top, 152, 100, 146, 170);
        cairo_curve_to(cr, 120, 180, 40, 180, 14, 170);
        cairo_close_path(cr);
    };
    // Parts that stand behind the body, whose fill hides their bases. Tiers 1, 2, 5 and 7 get
    // theirs in the second switch, on top of the body, and tier 0 stays plain.
    switch (look.tier) {
        case 3:
            for (const double side : {-1.0, 1.0}) {
                cairo_move_to(cr, 80 + side * 26, top + 8);
                cairo_line_to(cr, 80 + side * 40, top - 30);
                cairo_line_to(cr, 80 + side * 46, top + 14);
                cairo_close_path(cr);
                Paint(cr, look, C::Hex(0xfff4e0), 4);
            }
            break;
        case 4:
            for (const double side : {-1.0, 1.0}) {
                cairo_move_to(cr, 80 + side * 22, top + 6);
                cairo_line_to(cr, 80 + side * 50, top - 24);
                cairo_line_to(cr, 80 + side * 56, top + 26);
                cairo_close_path(cr);
                Paint(cr, look, body);
            }
            break;
        case 6:
            cairo_move_to(cr, 80, top);
            cairo_line_to(cr, 80, top - 26);
            Stroke(cr, Palette::Ink, 5);
            Star(cr, 80, top - 30, 16, 7, 5);
            Paint(cr, look, C::Hex(0xffe23d), 3.5);
            break;
        default: break;
    }
    blob();
    Paint(cr, look, body);
    Ellipse(cr, 80, 140, 34, 20);
    PaintFlat(cr, look, body.Shade(0.45), 0);
    Face(cr, look, 80, 106, 40);
    Cheeks(cr, look, 80, 106, 40);
    Gloss(cr, 46, top + 30, 14, 9, 0.6);
    switch (look.tier) {
        case 1:
            cairo_move_to(cr, 80, top + 2);
            cairo_curve_to(cr, 80, top - 14, 90, top - 22, 104, top - 24);
            cairo_curve_to(cr, 102, top - 8, 92, top - 2, 80, top + 2);
            Paint(cr, look, C::Hex(0x3aa84a), 4);
            break;
        case 2: Bow(cr, look, 112, top + 14, 20, C::Hex(0xff4d6e)); break;
        case 5:
            Ellipse(cr, 80, top - 18, 34, 9);
            // A wide ink stroke under a narrower coloured one leaves a 2.5-pixel outline on both
            // sides of the ring. The ellipse is laid again for the second stroke.
            Stroke(cr, Palette::Ink, 10);
            Ellipse(cr, 80, top - 18, 34, 9);
            // Stroke takes no look, so the colour is tinted by hand to turn gold on a bonus.
            Stroke(cr, look.Tint(C::Hex(0xffe87a)), 5);
            break;
        case 7: Crown(cr, 80, top + 10, 60, C::Hex(0xe8203a)); break;
        default: break;
    }
}

}  // namespace Art::PrizeThemes
