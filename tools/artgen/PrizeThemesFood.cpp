/*
 * Draws the food prizes onto a cairo context, with one exported function for each family. Those
 * functions switch on look.tier, and the default branch takes every tier without a case of its
 * own. A picture is built from back to front: a helper or a run of cairo calls lays down a path,
 * Paint, PaintFlat or Stroke colours it, and later shapes cover earlier ones, so the order of
 * calls is part of the drawing. The context is the state they share, so a moved origin or a clip
 * is kept between cairo_save and cairo_restore.
 */
#include <array>
#include <cmath>

#include "PrizeTheme.h"
#include "Shapes.h"

namespace Art::PrizeThemes {

namespace {
using C = Color;

// The leaf is drawn along the x axis from its base at the origin, then moved and turned, so x, y
// is the base and the turn is about that point. With y growing downwards a negative angle lifts
// the tip: size 36 at -0.5 ends about 32 to the right and 17 higher.
void Leaf(cairo_t* cr, const PrizeLook& look, double x, double y, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, size * 0.3, -size * 0.45, size * 0.8, -size * 0.3, size, 0);
    cairo_curve_to(cr, size * 0.7, size * 0.3, size * 0.3, size * 0.3, 0, 0);
    Paint(cr, look, C::Hex(0x4cbf4a), 4);
    cairo_restore(cr);
}

// One curve is stroked twice, 10 wide in ink and then 5 wide in brown, which leaves 2.5 of ink on
// either side as an outline. Both paths must stay identical, or the outline turns uneven. It ends
// 10 to the right of x, and y1 is the upper end, so it must be smaller than y0.
void Stem(cairo_t* cr, const PrizeLook& look, double x, double y0, double y1) {
    cairo_move_to(cr, x, y0);
    cairo_curve_to(cr, x, (y0 + y1) / 2, x + 6, y1 + 4, x + 10, y1);
    Stroke(cr, Palette::Ink, 10);
    cairo_move_to(cr, x, y0);
    cairo_curve_to(cr, x, (y0 + y1) / 2, x + 6, y1 + 4, x + 10, y1);
    Stroke(cr, look.Tint(C::Hex(0x7a4a1a)), 5);
}

// Adds the outline to the path and leaves the painting to the caller. The dip and the shoulders
// move with top but the foot stays at y 168, so a larger top gives a squatter apple, not a lower
// one.
void AppleShape(cairo_t* cr, double top) {
    cairo_move_to(cr, 80, top + 14);
    cairo_curve_to(cr, 110, top - 6, 150, top + 10, 148, top + 64);
    cairo_curve_to(cr, 146, top + 110, 110, 178, 80, 168);
    cairo_curve_to(cr, 50, 178, 14, top + 110, 12, top + 64);
    cairo_curve_to(cr, 10, top + 10, 50, top - 6, 80, top + 14);
    cairo_close_path(cr);
}

void Wrapper(cairo_t* cr, const PrizeLook& look, const Color& c, bool striped) {
    // The sweet lies on the shelf, its twists held up at the sides.
    cairo_save(cr);
    cairo_translate(cr, 0, 14);
    for (const double side : {-1.0, 1.0}) {
        // The inner point lies 40 from the middle, within the body's half width of 48, so the body
        // painted afterwards hides it and the twist seems to come from behind.
        cairo_move_to(cr, 80 + side * 40, 124);
        cairo_line_to(cr, 80 + side * 76, 98);
        cairo_line_to(cr, 80 + side * 76, 150);
        cairo_close_path(cr);
        Paint(cr, look, c.Shade(-0.1));
    }
    Ellipse(cr, 80, 124, 48, 38);
    Paint(cr, look, c);
    if (striped) {
        cairo_save(cr);
        // The clip is 2 smaller in both radii than the body, which keeps the stripes off its edge.
        // The inner restore lifts it again before the gloss.
        Ellipse(cr, 80, 124, 46, 36);
        cairo_clip(cr);
        for (double x = 20; x < 150; x += 22) {
            cairo_move_to(cr, x, 80);
            cairo_line_to(cr, x + 30, 170);
        }
        Stroke(cr, look.Tint(Palette::White), 8);
        cairo_restore(cr);
    }
    Gloss(cr, 66, 108, 14, 8);
    cairo_restore(cr);
}

void Lolly(cairo_t* cr, const PrizeLook& look, bool rainbow) {
    RoundedRect(cr, 74, 90, 12, 86, 4);
    Paint(cr, look, C::Hex(0xfaf6ee));
    cairo_arc(cr, 80, 70, 58, 0, 2 * Pi);
    Paint(cr, look, rainbow ? C::Hex(0xffe23d) : C::Hex(0xff5a8a));
    cairo_save(cr);
    cairo_arc(cr, 80, 70, 55, 0, 2 * Pi);
    cairo_clip(cr);
    const C colors[] = {C::Hex(0xff4d4d), C::Hex(0x3fb7ff), C::Hex(0x5ddc5a), C::Hex(0xc45bff)};
    for (int arm = 0; arm < (rainbow ? 4 : 1); ++arm) {
        cairo_move_to(cr, 80, 70);
        // The radius grows 4.4 per radian, so two turns end near 55, the radius of the clip. One
        // turn carries an arm about 27.6 outwards; four arms share that at 6.9 each, so a stroke
        // of 7 makes neighbours just touch. Changing the growth, the number of arms or the width
        // upsets this fit.
        for (double t = 0; t < 4 * Pi; t += 0.15) {
            const double a = t + arm * Pi / 2, r = t * 4.4;
            cairo_line_to(cr, 80 + r * std::cos(a), 70 + r * std::sin(a));
        }
        Stroke(cr, look.Tint(rainbow ? colors[arm] : Palette::White), rainbow ? 7 : 9);
    }
    cairo_restore(cr);
    Gloss(cr, 58, 46, 16, 10);
    if (rainbow) Bow(cr, look, 80, 128, 18, C::Hex(0x3fb7ff));
}

// bottom is the foot of the layer and the sponge rises h above it. A stack is painted from the
// lowest layer up, passing the previous bottom less its height: 172 with height 56 is followed by
// 116. The later sponge then covers the middle of the icing below it.
void CakeLayer(cairo_t* cr, const PrizeLook& look, double cx, double bottom, double w, double h, const Color& sponge,
               const Color& icing) {
    RoundedRect(cr, cx - w / 2, bottom - h, w, h, 8);
    Paint(cr, look, sponge);
    cairo_move_to(cr, cx - w / 2, bottom - h + 4);
    for (double x = cx - w / 2; x <= cx + w / 2 + 0.1; x += w / 6) {
        cairo_line_to(cr, x, bottom - h + 2);
        // Both control points lie 20 below the ends, and such a curve sinks three quarters of
        // that, so a drip is 15 deep.
        cairo_curve_to(cr, x + w / 24, bottom - h + 22, x + w / 8, bottom - h + 22, x + w / 6, bottom - h + 2);
    }
    cairo_line_to(cr, cx + w / 2, bottom - h - 6);
    cairo_line_to(cr, cx - w / 2, bottom - h - 6);
    cairo_close_path(cr);
    Paint(cr, look, icing, 4);
}

void Candle(cairo_t* cr, const PrizeLook& look, double x, double bottom) {
    RoundedRect(cr, x - 5, bottom - 30, 10, 30, 3);
    Paint(cr, look, C::Hex(0x7fd8ff), 3);
    cairo_move_to(cr, x, bottom - 46);
    cairo_curve_to(cr, x + 9, bottom - 36, x + 6, bottom - 30, x, bottom - 30);
    cairo_curve_to(cr, x - 6, bottom - 30, x - 9, bottom - 36, x, bottom - 46);
    Paint(cr, look, C::Hex(0xffb020), 3);
}

void Cherry(cairo_t* cr, const PrizeLook& look, double x, double y) {
    cairo_arc(cr, x, y, 10, 0, 2 * Pi);
    Paint(cr, look, C::Hex(0xe8203a), 3.5);
    Gloss(cr, x - 3, y - 4, 3.5, 2.5, 0.8);
}
}  // namespace

void Fruit(cairo_t* cr, const PrizeLook& look) {
    switch (look.tier) {
        case 0:
        case 3:
            AppleShape(cr, 30);
            Paint(cr, look, look.tier == 0 ? C::Hex(0x9be04a) : C::Hex(0xe8203a));
            Stem(cr, look, 80, 46, 20);
            Leaf(cr, look, 86, 34, 36, -0.5);
            Gloss(cr, 50, 80, 12, 20);
            break;
        case 1:
            cairo_arc(cr, 80, 114, 62, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0xff9a1f));
            // The remainders scatter the dots in the same way on every run. They stay within x 60
            // to 109 and y 94 to 143, at most about 41 from the middle of a circle of radius 62,
            // so no clip is needed.
            for (int i = 0; i < 12; ++i) {
                cairo_arc(cr, 60 + (i * 37) % 50, 94 + (i * 23) % 50, 2, 0, 2 * Pi);
                PaintFlat(cr, look, C::Hex(0xe07a10), 0);
            }
            Leaf(cr, look, 80, 54, 38, -0.7);
            Gloss(cr, 56, 86, 14, 18);
            break;
        case 2:
            cairo_arc(cr, 80, 114, 60, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0xffa890));
            cairo_move_to(cr, 80, 56);
            cairo_curve_to(cr, 60, 90, 64, 140, 80, 172);
            Stroke(cr, look.Tint(C::Hex(0xe8705a)), 4);
            Leaf(cr, look, 80, 56, 40, -0.6);
            Gloss(cr, 54, 90, 12, 18);
            break;
        case 4:
            cairo_move_to(cr, 80, 176);
            cairo_curve_to(cr, 30, 150, 10, 90, 30, 66);
            cairo_curve_to(cr, 50, 44, 110, 44, 130, 66);
            cairo_curve_to(cr, 150, 90, 130, 150, 80, 176);
            Paint(cr, look, C::Hex(0xff2f4a));
            for (int i = 0; i < 14; ++i) {
                // Rows hold four seeds, and odd rows move 12 to the right. The test below drops
                // seeds outside limits that close in by 0.4 per unit of y, as the fruit narrows.
                // At y 124 the limits are 51.6 and 108.4, so 68 and 92 stay while 44 and 116 go.
                const double x = 44 + (i % 4) * 24 + (i / 4 % 2) * 12, y = 80 + (i / 4) * 22;
                if (x > 130 - (y - 70) * 0.4 || x < 30 + (y - 70) * 0.4) continue;
                Ellipse(cr, x, y, 3, 4.5);
                PaintFlat(cr, look, C::Hex(0xffe87a), 0);
            }
            for (int i = 0; i < 5; ++i) Leaf(cr, look, 80, 58, 34, -Pi + i * Pi / 4);
            break;
        default:
            Ellipse(cr, 80, 116, 70, 58);
            Paint(cr, look, C::Hex(0x3aa84a));
            cairo_save(cr);
            Ellipse(cr, 80, 116, 68, 56);
            cairo_clip(cr);
            // Five stripes run past the clip ellipse at top and bottom, so the clip gives their
            // ends the fruit's curve. The restore must come before the stem, which rises above
            // that ellipse to y 44.
            for (double x = 24; x <= 140; x += 26) {
                cairo_move_to(cr, x, 56);
                cairo_curve_to(cr, x - 12, 90, x - 12, 140, x, 176);
            }
            Stroke(cr, look.Tint(C::Hex(0x1f6a2a)), 9);
            cairo_restore(cr);
            Stem(cr, look, 80, 62, 44);
            Gloss(cr, 48, 90, 14, 18, 0.45);
            break;
    }
}

void Sweets(cairo_t* cr, const PrizeLook& look) {
    switch (look.tier) {
        case 0: Wrapper(cr, look, C::Hex(0xffd23f), false); break;
        case 1: Wrapper(cr, look, C::Hex(0xff6fa8), true); break;
        case 2: Lolly(cr, look, false); break;
        case 3: Lolly(cr, look, true); break;
        case 4:  // a jar of sweets
            RoundedRect(cr, 30, 56, 100, 120, 26);
            Paint(cr, look, C::Hex(0xe0f6ff));
            for (int i = 0; i < 9; ++i) {
                const C colors[] = {C::Hex(0xff4d6e), C::Hex(0xffd23f), C::Hex(0x5ddc5a), C::Hex(0x3fb7ff)};
                cairo_arc(cr, 48 + (i % 3) * 32, 100 + (i / 3) * 24, 13, 0, 2 * Pi);
                Paint(cr, look, colors[i % 4], 3);
            }
            RoundedRect(cr, 40, 36, 80, 24, 6);
            Paint(cr, look, C::Hex(0xff6fa8));
            Gloss(cr, 46, 110, 7, 30, 0.6);
            break;
        default:  // a heart box of chocolates
            Heart(cr, 80, 112, 150);
            Paint(cr, look, C::Hex(0xe8203a));
            Heart(cr, 80, 112, 110);
            Paint(cr, look, C::Hex(0x7a3a1a), 4);
            // Only the first entry spells out its type. The loop deduces the element type from it
            // and converts the bare braces that follow, so whichever entry comes first needs the
            // full std::array.
            for (const auto& p : {std::array<double, 2>{58, 96}, {102, 96}, {80, 124}}) {
                cairo_arc(cr, p[0], p[1], 13, 0, 2 * Pi);
                Paint(cr, look, C::Hex(0x5a2a10), 3);
            }
            Bow(cr, look, 80, 60, 24, C::Hex(0xffd0e0));
            break;
    }
}

void Vegetables(cairo_t* cr, const PrizeLook& look) {
    switch (look.tier) {
        case 0:  // a potato
            cairo_move_to(cr, 24, 140);
            cairo_curve_to(cr, 10, 90, 60, 60, 100, 70);
            cairo_curve_to(cr, 150, 80, 156, 140, 130, 162);
            cairo_curve_to(cr, 100, 184, 40, 180, 24, 140);
            Paint(cr, look, C::Hex(0xd8a866));
            for (const auto& p : {std::array<double, 2>{60, 110}, {104, 100}, {90, 146}, {50, 150}}) {
                cairo_arc(cr, p[0], p[1], 3.5, 0, 2 * Pi);
                PaintFlat(cr, look, C::Hex(0x9a6a32), 0);
            }
            break;
        case 1:  // a carrot
            // The leaves fan 0.6 radians to either side of straight up. They come before the root,
            // whose top edge rises to about y 47 and hides their base at 50.
            for (int i = 0; i < 3; ++i) Leaf(cr, look, 80, 50, 40, -Pi / 2 - 0.6 + i * 0.6);
            cairo_move_to(cr, 46, 56);
            cairo_curve_to(cr, 60, 44, 100, 44, 114, 56);
            cairo_curve_to(cr, 110, 100, 90, 150, 80, 176);
            cairo_curve_to(cr, 70, 150, 50, 100, 46, 56);
            Paint(cr, look, C::Hex(0xff8a1f));
            for (const double y : {80.0, 104.0, 128.0}) {
                cairo_move_to(cr, 62 + (y - 80) * 0.2, y);
                cairo_line_to(cr, 78, y + 4);
                Stroke(cr, look.Tint(C::Hex(0xc85a10)), 3);
            }
            break;
        case 2:  // a tomato
            Ellipse(cr, 80, 118, 66, 56);
            Paint(cr, look, C::Hex(0xff3a2a));
            Star(cr, 80, 66, 28, 10, 5);
            Paint(cr, look, C::Hex(0x3aa84a), 3.5);
            Gloss(cr, 52, 100, 14, 18);
            break;
        case 3:  // an aubergine
            cairo_move_to(cr, 70, 50);
            cairo_curve_to(cr, 30, 70, 10, 150, 60, 172);
            cairo_curve_to(cr, 110, 190, 150, 140, 110, 60);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0x7a3ab8));
            // The cap covers the straight edge with which cairo_close_path joined (110, 60) to
            // (70, 50), so it has to be painted after the body.
            cairo_move_to(cr, 60, 60);
            cairo_curve_to(cr, 80, 40, 100, 46, 116, 64);
            cairo_curve_to(cr, 96, 70, 76, 72, 60, 60);
            Paint(cr, look, C::Hex(0x3aa84a), 4);
            Stem(cr, look, 86, 50, 20);
            Gloss(cr, 50, 120, 8, 26);
            break;
        case 4:  // a corn cob
            for (const double side : {-1.0, 1.0}) {
                cairo_move_to(cr, 80, 176);
                cairo_curve_to(cr, 80 + side * 70, 150, 80 + side * 56, 80, 80 + side * 30, 60);
                cairo_curve_to(cr, 80 + side * 36, 100, 80 + side * 20, 150, 80, 176);
                Paint(cr, look, C::Hex(0x5ac84a), 4);
            }
            Ellipse(cr, 80, 98, 30, 70);
            Paint(cr, look, C::Hex(0xffd23a));
            for (double y = 44; y < 160; y += 14)
                for (double x = 64; x <= 96; x += 14) {
                    cairo_arc(cr, x, y, 4, 0, 2 * Pi);
                    PaintFlat(cr, look, C::Hex(0xffe87a), 0);
                }
            break;
        default:  // a prize pumpkin
            // The ellipses share one height, and each narrower one leaves a strip of the last
            // showing at both sides as a rib. From narrow to wide, the widest would hide the rest.
            for (const double rx : {70.0, 46.0, 20.0}) {
                Ellipse(cr, 80, 120, rx, 54);
                Paint(cr, look, C::Hex(0xff8a1f));
            }
            Stem(cr, look, 80, 70, 48);
            Leaf(cr, look, 90, 64, 36, -0.4);
            Gloss(cr, 40, 104, 8, 16, 0.4);
            break;
    }
}

void Cakes(cairo_t* cr, const PrizeLook& look) {
    switch (look.tier) {
        case 0:  // a cupcake
            cairo_move_to(cr, 36, 110); cairo_line_to(cr, 124, 110); cairo_line_to(cr, 110, 176); cairo_line_to(cr, 50, 176);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0x4ac0ff));
            for (const double x : {60.0, 80.0, 100.0}) {
                cairo_move_to(cr, x - (x - 80) * 0.3, 116); cairo_line_to(cr, x - (x - 80) * 0.1, 172);
                Stroke(cr, look.Tint(C::Hex(0x2a8ad0)), 3);
            }
            // The icing reaches 4 below the top edge of the case and 6 beyond it at either side,
            // which hides that edge.
            cairo_move_to(cr, 30, 114);
            cairo_curve_to(cr, 20, 60, 60, 56, 80, 50);
            cairo_curve_to(cr, 100, 56, 140, 60, 130, 114);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0xffb0d0));
            Cherry(cr, look, 80, 44);
            break;
        case 1:
            CakeLayer(cr, look, 80, 172, 130, 70, C::Hex(0xf2d09a), C::Hex(0xffffff));
            for (const double x : {48.0, 80.0, 112.0}) Cherry(cr, look, x, 96);
            break;
        case 2:
            CakeLayer(cr, look, 80, 172, 136, 56, C::Hex(0xf2d09a), C::Hex(0xff9ac8));
            CakeLayer(cr, look, 80, 116, 100, 46, C::Hex(0xf2d09a), C::Hex(0xff9ac8));
            for (const double x : {56.0, 80.0, 104.0}) Cherry(cr, look, x, 64);
            break;
        case 3:
            CakeLayer(cr, look, 80, 172, 136, 60, C::Hex(0x8a4a2a), C::Hex(0x5a2a10));
            CakeLayer(cr, look, 80, 112, 100, 48, C::Hex(0x8a4a2a), C::Hex(0xfff4e0));
            for (const double x : {58.0, 80.0, 102.0}) Candle(cr, look, x, 64);
            break;
        default:
            CakeLayer(cr, look, 80, 172, 144, 52, C::Hex(0xfff4e0), C::Hex(0xffffff));
            CakeLayer(cr, look, 80, 120, 110, 42, C::Hex(0xfff4e0), C::Hex(0xffffff));
            CakeLayer(cr, look, 80, 78, 76, 36, C::Hex(0xfff4e0), C::Hex(0xffffff));
            Heart(cr, 80, 30, 26);
            Paint(cr, look, C::Hex(0xff4d6e), 3.5);
            for (const auto& p : {std::array<double, 2>{40, 150}, {120, 150}, {52, 104}, {108, 104}})
                Cherry(cr, look, p[0], p[1]);
            break;
    }
}

}  // namespace Art::PrizeThemes
