/*
 * Draws the prizes that are not food onto a cairo context, with one exported function for each
 * family and look.tier choosing the variant. Shapes go down from back to front, so moving a call
 * changes what hides what. Where a pattern must stay inside an outline, the same outline is built
 * three times: to fill it, to clip to it, and to ink its edge once the clip is gone. Two ways of
 * handling high tiers meet here: a switch sends them to its default branch, while Pick wraps round
 * its table, so a new tier needs a look at both. The context is shared by all calls, and a
 * transform or clip is undone with cairo_restore before the next independent shape.
 */
#include <array>
#include <cmath>
#include <cstddef>

#include "PrizeTheme.h"
#include "Shapes.h"

namespace Art::PrizeThemes {

namespace {
using C = Color;
// Of the drawings here only Stand is placed by these shared constants. The balls and planets on it
// have literal centres, so a change to either constant moves the stand without them.
constexpr double B = PrizeBase, M = PrizeMid;

// N comes from the array itself, so a table can grow without a second count to update. The tier
// wraps: with five entries, tier 7 gives entry 2. It turns unsigned before the remainder is taken,
// so the index stays in range even for a negative tier, though the entry is then not a simple
// count back from the end. The reference points into the caller's array and must not outlive it.
template <class T, std::size_t N>
const T& Pick(const T (&items)[N], int tier) { return items[tier % N]; }

// A little stand that round prizes sit on.
void Stand(cairo_t* cr, const PrizeLook& look, const Color& c) {
    // The stand is 68 wide at the foot, 44 at the top and 22 high. Callers paint it first, so the
    // round shape that follows covers its upper part.
    cairo_move_to(cr, M - 34, B);
    cairo_line_to(cr, M - 22, B - 22);
    cairo_line_to(cr, M + 22, B - 22);
    cairo_line_to(cr, M + 34, B);
    cairo_close_path(cr);
    Paint(cr, look, c);
}

// Adds separate lines to the path without stroking them, so the caller picks colour and width.
// They run from r0 to r1 at equal angles, the first at phase, in radians; -Pi / 2 points straight
// up. The move before each line keeps it from being joined to the last, and a count of zero adds
// nothing.
void Spokes(cairo_t* cr, double x, double y, double r0, double r1, int count, double phase) {
    for (int i = 0; i < count; ++i) {
        const double a = phase + 2 * Pi * i / count;
        cairo_move_to(cr, x + r0 * std::cos(a), y + r0 * std::sin(a));
        cairo_line_to(cr, x + r1 * std::cos(a), y + r1 * std::sin(a));
    }
}
}  // namespace

void Toys(cairo_t* cr, const PrizeLook& look) {
    switch (look.tier) {
        case 0:  // a wooden block
            // The top and the side share the slanted edge from (124, 82) to (144, 62), each being
            // the front face's edge pushed back by 20 right and 20 up. Change the depth in both
            // faces, or a gap opens between them. The front comes last and covers their inner
            // borders.
            cairo_move_to(cr, 32, 82);
            cairo_line_to(cr, 52, 62);
            cairo_line_to(cr, 144, 62);
            cairo_line_to(cr, 124, 82);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0xf2c98a));
            cairo_move_to(cr, 124, 82);
            cairo_line_to(cr, 144, 62);
            cairo_line_to(cr, 144, 156);
            cairo_line_to(cr, 124, 176);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0xb27a3f));
            cairo_rectangle(cr, 32, 82, 92, 94);
            Paint(cr, look, C::Hex(0xd9a05a));
            Star(cr, 78, 130, 30, 14, 5);
            Paint(cr, look, C::Hex(0x3a8fe0), 4);
            break;
        case 1:  // a spinning top
            cairo_rectangle(cr, 72, 26, 16, 44);
            Paint(cr, look, C::Hex(0xe8413c));
            cairo_move_to(cr, 18, 86);
            cairo_curve_to(cr, 20, 120, 60, 150, 80, 176);
            cairo_curve_to(cr, 100, 150, 140, 120, 142, 86);
            cairo_curve_to(cr, 120, 60, 40, 60, 18, 86);
            Paint(cr, look, C::Hex(0x45b4ff));
            cairo_move_to(cr, 24, 104);
            cairo_curve_to(cr, 60, 120, 100, 120, 136, 104);
            Stroke(cr, look.Tint(C::Hex(0xffd23f)), 10);
            // The flat top of the toy is painted after the handle and the body, so it covers the
            // handle's lower end at y 70 and the body's upper edge.
            Ellipse(cr, 80, 80, 62, 14);
            Paint(cr, look, C::Hex(0xff6f6f), 4);
            break;
        case 2:  // a rubber duck
            Ellipse(cr, 82, 142, 62, 34);
            Paint(cr, look, C::Hex(0xffd83a));
            cairo_move_to(cr, 60, 130);
            cairo_curve_to(cr, 80, 150, 110, 150, 124, 124);
            Stroke(cr, look.Tint(C::Hex(0xe8a81a)), 5);
            // The bill is painted in two parts around the head. This larger one comes first, and
            // the head, which reaches x 108, hides its left half; the smaller one further down
            // lies over the head's edge and looks like the nearer half.
            Ellipse(cr, 108, 86, 26, 12);
            Paint(cr, look, C::Hex(0xff8a1f));
            cairo_arc(cr, 72, 80, 36, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0xffd83a));
            Ellipse(cr, 118, 86, 18, 9);
            Paint(cr, look, C::Hex(0xff8a1f), 4);
            cairo_arc(cr, 82, 72, 6, 0, 2 * Pi);
            PaintFlat(cr, look, Palette::Ink, 0);
            cairo_arc(cr, 80, 70, 2, 0, 2 * Pi);
            PaintFlat(cr, look, Palette::White, 0);
            break;
        case 3:  // a toy rocket
            // side mirrors the fin about x 80. The fins come before the hull so that it covers
            // their inner edges, 20 to 22 from the middle.
            for (const double side : {-1.0, 1.0}) {
                cairo_move_to(cr, 80 + side * 22, 110);
                cairo_line_to(cr, 80 + side * 56, 160);
                cairo_line_to(cr, 80 + side * 50, 176);
                cairo_line_to(cr, 80 + side * 20, 160);
                cairo_close_path(cr);
                Paint(cr, look, C::Hex(0xe8413c));
            }
            cairo_move_to(cr, 80, 8);
            cairo_curve_to(cr, 120, 40, 110, 120, 104, 166);
            cairo_line_to(cr, 56, 166);
            cairo_curve_to(cr, 50, 120, 40, 40, 80, 8);
            Paint(cr, look, C::Hex(0xf2f4fa));
            // The nose starts at the same tip as the hull, (80, 8), and is laid over it, so moving
            // one tip means moving the other.
            cairo_move_to(cr, 80, 8);
            cairo_curve_to(cr, 96, 20, 104, 34, 108, 48);
            cairo_line_to(cr, 52, 48);
            cairo_curve_to(cr, 56, 34, 64, 20, 80, 8);
            Paint(cr, look, C::Hex(0xe8413c));
            cairo_arc(cr, 80, 92, 17, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0x45b4ff));
            Gloss(cr, 75, 86, 8, 5);
            break;
        default:  // a teddy bear with a bow
            TeddyBear(cr, look, C::Hex(0xb5773f), 1.0);
            Bow(cr, look, 80, 116, 20, C::Hex(0xe8413c));
            break;
    }
}

void Gems(cairo_t* cr, const PrizeLook& look) {
    const C colors[] = {C::Hex(0xa9b4c0), C::Hex(0xb57bff), C::Hex(0xffc23a), C::Hex(0x8fe04a),
                        C::Hex(0x4fd8ff), C::Hex(0x3a6cff), C::Hex(0xff2f5a), C::Hex(0xeefaff)};
    // The colour wraps after eight tiers but the tests on the tier below do not, so tier 8 would
    // bring back the first colour on the cushion instead of the plain block.
    const C gem = Pick(colors, look.tier);
    if (look.tier < 4) {
        RoundedRect(cr, 38, 148, 84, 28, 6);
        Paint(cr, look, C::Hex(0x8a96a8));
    } else {
        cairo_move_to(cr, 18, 170);
        cairo_curve_to(cr, 10, 140, 40, 138, 80, 140);
        cairo_curve_to(cr, 120, 138, 150, 140, 142, 170);
        cairo_curve_to(cr, 110, 180, 50, 180, 18, 170);
        Paint(cr, look, C::Hex(0xc0203a));
        for (const double x : {22.0, 138.0}) {
            cairo_arc(cr, x, 166, 6, 0, 2 * Pi);
            Paint(cr, look, Palette::Gold, 3);
        }
    }
    // Two of the stones get the stepped, eight-sided cut; all other tiers share the pointed cut in
    // the else branch.
    const bool stepCut = look.tier == 3 || look.tier == 5;
    if (stepCut) {
        const double pts[][2] = {{44, 40}, {116, 40}, {136, 66}, {136, 118}, {116, 144}, {44, 144}, {24, 118}, {24, 66}};
        cairo_move_to(cr, pts[0][0], pts[0][1]);
        // The loop starts again at the point just moved to, which adds a line of no length and
        // leaves the shape unchanged. It lets the whole table be walked without treating the first
        // corner apart.
        for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        Paint(cr, look, gem);
        RoundedRect(cr, 48, 62, 64, 60, 4);
        Stroke(cr, look.Tint(gem.Shade(0.5)), 4);
        // These four lines join the slanted corners of the stone to the corners of the inner
        // rectangle, x 48 to 112 and y 62 to 122. They must follow that rectangle if it moves.
        // Each begins with its own move, so one stroke can draw all four.
        cairo_move_to(cr, 44, 40); cairo_line_to(cr, 48, 62);
        cairo_move_to(cr, 116, 40); cairo_line_to(cr, 112, 62);
        cairo_move_to(cr, 44, 144); cairo_line_to(cr, 48, 122);
        cairo_move_to(cr, 116, 144); cairo_line_to(cr, 112, 122);
        Stroke(cr, look.Tint(gem.Shade(-0.35)), 2.5);
    } else {
        cairo_move_to(cr, 48, 50);
        cairo_line_to(cr, 112, 50);
        cairo_line_to(cr, 142, 80);
        cairo_line_to(cr, 80, 146);
        cairo_line_to(cr, 18, 80);
        cairo_close_path(cr);
        Paint(cr, look, gem);
        // The facet lines are gathered into one path and stroked together. They meet the outline
        // at its corners and the wide line at y 80 at x 62 and 98, so the corner points here
        // repeat those of the outline above.
        cairo_move_to(cr, 18, 80); cairo_line_to(cr, 142, 80);
        cairo_move_to(cr, 48, 50); cairo_line_to(cr, 62, 80); cairo_line_to(cr, 80, 50); cairo_line_to(cr, 98, 80);
        cairo_line_to(cr, 112, 50);
        cairo_move_to(cr, 62, 80); cairo_line_to(cr, 80, 146); cairo_line_to(cr, 98, 80);
        Stroke(cr, look.Tint(gem.Shade(-0.4)), 2.5);
        cairo_move_to(cr, 50, 54); cairo_line_to(cr, 60, 76); cairo_line_to(cr, 26, 78);
        cairo_close_path(cr);
        PaintFlat(cr, look, Palette::White.WithAlpha(0.55), 0);
    }
    if (look.tier == 7)
        for (const double x : {40.0, 120.0}) Sparkle(cr, x, 60, 8, C::Hex(0xbff4ff));
}

void Bottles(cairo_t* cr, const PrizeLook& look) {
    const C glass[] = {C::Hex(0xb07a4a), C::Hex(0x6fd36a), C::Hex(0x5ab8ff), C::Hex(0xff7ab8), C::Hex(0xa66bff)};
    const C liquid = Pick(glass, look.tier);
    // Adds the bottle's outline to the path and does nothing else. It is called before the glass
    // fill, before the clip and before the final ink line, because cairo_clip uses up the path and
    // the three outlines have to match exactly. Tiers 4 and up share the round bottle of radius
    // 52.
    const auto body = [&]() {
        switch (look.tier) {
            case 0: cairo_arc(cr, 80, 138, 38, 0, 2 * Pi); break;
            case 1: RoundedRect(cr, 46, 84, 68, 92, 20); break;
            case 2:
                cairo_move_to(cr, 66, 70); cairo_line_to(cr, 94, 70); cairo_line_to(cr, 132, 164);
                cairo_curve_to(cr, 134, 176, 26, 176, 28, 164); cairo_line_to(cr, 66, 70); cairo_close_path(cr);
                break;
            case 3: Heart(cr, 80, 126, 120); break;
            default: cairo_arc(cr, 80, 124, 52, 0, 2 * Pi); break;
        }
    };
    // The neck is 60 long and is painted before the body, so its lower end must fall inside the
    // body to be hidden. That is why the low flask of tier 0, whose top is at y 100, has its neck
    // at 78 to 138, while the taller bottles start at 36 or 40.
    const double neckTop = look.tier == 0 ? 78 : look.tier == 1 ? 40 : 36;
    RoundedRect(cr, 66, neckTop, 28, 60, 6);
    Paint(cr, look, liquid.Shade(0.65));
    body();
    Paint(cr, look, liquid.Shade(0.7));
    cairo_save(cr);
    body();
    cairo_clip(cr);
    // The liquid is a plain rectangle as wide as the picture; the clip gives it the shape of the
    // glass. The surface line below repeats the same level, 124 for tier 0 and 112 otherwise, and
    // has to change along with it.
    cairo_rectangle(cr, 0, look.tier == 0 ? 124 : 112, 160, 80);
    Paint(cr, look, liquid, 0);
    cairo_move_to(cr, 0, look.tier == 0 ? 124 : 112);
    cairo_line_to(cr, 160, look.tier == 0 ? 124 : 112);
    Stroke(cr, look.Tint(liquid.Shade(0.45)), 4);
    cairo_restore(cr);
    // The liquid and its surface line were painted right up to the clip, over the inner half of
    // the glass's edge, so the outline is inked again on top, after the restore.
    body();
    Stroke(cr, Palette::Ink, PrizeOutline);
    // The stopper overlaps the neck by 4 and is 4 wider on either side. It hangs on neckTop, so it
    // follows the neck for every tier.
    RoundedRect(cr, 62, neckTop - 18, 36, 22, 5);
    Paint(cr, look, look.tier == 4 ? Palette::Gold : C::Hex(0xc8915a));
    Gloss(cr, 62, look.tier == 1 ? 110 : 108, 9, 18, 0.6);
    if (look.tier >= 3) {
        Star(cr, 80, 140, 18, 8, 5);
        Paint(cr, look, C::Hex(0xfff3a0), 3);
    }
}

void Instruments(cairo_t* cr, const PrizeLook& look) {
    switch (look.tier) {
        case 0:  // maracas
            for (const double side : {-1.0, 1.0}) {
                // Each maraca is drawn upright round its own origin, with the head above it and
                // the handle below, and then tilted. Since y grows downwards a positive angle
                // turns clockwise, so the right head leans right and its handle swings in towards
                // the middle; the left one mirrors that. Without the restore the second would be
                // placed relative to the first.
                cairo_save(cr);
                cairo_translate(cr, 80 + side * 28, 120);
                cairo_rotate(cr, side * 0.25);
                RoundedRect(cr, -7, 0, 14, 58, 6);
                Paint(cr, look, C::Hex(0x9a5a2a));
                Ellipse(cr, 0, -26, 30, 40);
                Paint(cr, look, side < 0 ? C::Hex(0xff5a4a) : C::Hex(0x4ac0ff));
                cairo_move_to(cr, -28, -26); cairo_curve_to(cr, -10, -16, 10, -16, 28, -26);
                Stroke(cr, look.Tint(C::Hex(0xffd23f)), 6);
                cairo_restore(cr);
            }
            break;
        case 1:  // a tambourine
            Ellipse(cr, 80, 110, 64, 60);
            Paint(cr, look, C::Hex(0xc98a4b));
            Ellipse(cr, 80, 110, 50, 46);
            Paint(cr, look, C::Hex(0xfff2d8), 4);
            for (int i = 0; i < 6; ++i) {
                // The jingles sit on the middle of the rim: 57 lies halfway between the radii 64
                // and 50, and 53 halfway between 60 and 46. The 0.3 turns the ring of six so that
                // none falls exactly at the side.
                const double a = i * Pi / 3 + 0.3;
                Ellipse(cr, 80 + 57 * std::cos(a), 110 + 53 * std::sin(a), 9, 6);
                Paint(cr, look, C::Hex(0xd8dde8), 3);
            }
            break;
        case 2:  // a drum
        case 6:  // the golden drum of a champion
        {
            // Both drums differ only in the shell colour. The braces round this case are required,
            // since a jump to a later label may not pass the initialisation of a variable still in
            // scope.
            const C shell = look.tier == 2 ? C::Hex(0xe8413c) : C::Hex(0xf2b72c);
            cairo_rectangle(cr, 22, 76, 116, 90);
            Paint(cr, look, shell);
            cairo_move_to(cr, 22, 90);
            // The lacing switches between y 90 for even steps and 150 for odd ones. Eight steps of
            // 14.5 cover the shell's width of 116, so it ends at the right edge, x 138, and at the
            // height where it began.
            for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 22 + i * 14.5, i % 2 ? 150 : 90);
            Stroke(cr, look.Tint(C::Hex(0xfff4e6)), 5);
            // The two ellipses are centred on the shell's lower and upper edges with half its
            // width, 58, which turns the flat rectangle into a cylinder. The skin has to follow
            // the lacing to cover nothing but the shell's top.
            Ellipse(cr, 80, 166, 58, 10);
            Paint(cr, look, shell.Shade(-0.3));
            Ellipse(cr, 80, 76, 58, 16);
            Paint(cr, look, C::Hex(0xfaf4ea));
            for (const double side : {-1.0, 1.0}) {
                // Each stick is stroked 11 wide in ink and again 6 wide in wood, which leaves 2.5
                // of ink along both sides. The ends must match in the two passes.
                cairo_move_to(cr, 80 + side * 10, 68);
                cairo_line_to(cr, 80 + side * 60, 14);
                Stroke(cr, Palette::Ink, 11);
                cairo_move_to(cr, 80 + side * 10, 68);
                cairo_line_to(cr, 80 + side * 60, 14);
                Stroke(cr, look.Tint(C::Hex(0xf0d0a0)), 6);
            }
            break;
        }
        case 3:  // a hand bell
            RoundedRect(cr, 70, 20, 20, 44, 8);
            Paint(cr, look, C::Hex(0x7a3f1a));
            cairo_move_to(cr, 80, 56);
            cairo_curve_to(cr, 44, 56, 46, 120, 24, 160);
            cairo_line_to(cr, 136, 160);
            cairo_curve_to(cr, 114, 120, 116, 56, 80, 56);
            Paint(cr, look, C::Hex(0xf2c640));
            cairo_arc(cr, 80, 164, 12, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0xc8901a));
            Gloss(cr, 62, 100, 7, 24);
            break;
        case 4:  // a guitar
            cairo_save(cr);
            // The guitar is drawn upright round a point near the top of its body and turned about
            // 20 degrees clockwise as a whole, so the numbers below are easiest to read as an
            // upright instrument with negative y towards the head.
            cairo_translate(cr, 80, 96);
            cairo_rotate(cr, 0.35);
            RoundedRect(cr, -8, -92, 16, 90, 4);
            Paint(cr, look, C::Hex(0x7a3f1a));
            RoundedRect(cr, -13, -100, 26, 22, 6);
            Paint(cr, look, C::Hex(0x5a2a10));
            cairo_arc(cr, 0, 18, 32, 0, 2 * Pi);
            // The two circles of the body are filled as one path. They run the same way round, so
            // under cairo's default winding rule their overlap is filled and not left as a hole.
            cairo_arc(cr, 0, 54, 42, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0xff8a2a));
            cairo_arc(cr, 0, 28, 13, 0, 2 * Pi);
            PaintFlat(cr, look, Palette::Ink, 0);
            cairo_restore(cr);
            break;
        default:  // a trumpet
            cairo_move_to(cr, 16, 102);
            cairo_line_to(cr, 96, 102);
            cairo_curve_to(cr, 120, 102, 130, 70, 148, 54);
            cairo_line_to(cr, 148, 150);
            cairo_curve_to(cr, 130, 134, 120, 116, 96, 116);
            cairo_line_to(cr, 16, 116);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0xf2b72c));
            for (const double x : {50.0, 66.0, 82.0}) {
                RoundedRect(cr, x - 5, 80, 10, 24, 3);
                Paint(cr, look, C::Hex(0xd8dde8), 3);
            }
            RoundedRect(cr, 40, 120, 60, 40, 16);
            Stroke(cr, look.Tint(C::Hex(0xc8901a)), 8);
            RoundedRect(cr, 60, 150, 40, 26, 6);
            Paint(cr, look, C::Hex(0x6a4aa8));
            break;
    }
}

void SportsBalls(cairo_t* cr, const PrizeLook& look) {
    const double x = 80, y = 100, r = 58;
    // Comes first so that the ball, which reaches down to y 158, hides the top of the stand.
    Stand(cr, look, C::Hex(0x8a96a8));
    // Adds the round outline, radius 58, to the path. Tier 6 uses an ellipse of 66 by 46 in its
    // place, and that choice is made at three points: the fill, the clip and the closing ink line.
    // They must agree, or the pattern and the edge part company.
    const auto ball = [&]() { cairo_arc(cr, x, y, r, 0, 2 * Pi); };
    // This table wraps after eight tiers while the pattern switch does not: tier 8 would take the
    // first colour together with the holes of the default branch.
    const C bases[] = {C::Hex(0xd8f04a), C::Hex(0xfaf6ee), C::Hex(0xffffff), C::Hex(0xfafafa),
                       C::Hex(0xffffff), C::Hex(0xff8a2a), C::Hex(0xa8642a), C::Hex(0x6a2ab8)};
    if (look.tier == 6) {
        Ellipse(cr, x, y, 66, 46);
    } else {
        ball();
    }
    Paint(cr, look, Pick(bases, look.tier));
    cairo_save(cr);
    if (look.tier == 6) Ellipse(cr, x, y, 66, 46); else ball();
    cairo_clip(cr);
    switch (look.tier) {
        case 0:
            cairo_arc(cr, x - 78, y, 60, -0.9, 0.9);
            // cairo_arc draws a line from the current point to the start of the arc, so without a
            // new sub-path the two seams would be joined across the ball. Their circles are
            // centred 78 to either side with radius 60, which leaves a bulge 18 from the middle.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 78, y, 60, Pi - 0.9, Pi + 0.9);
            Stroke(cr, look.Tint(Palette::White), 6);
            break;
        case 1:
            for (const double side : {-1.0, 1.0}) {
                // Full circles are stroked although only the arc nearest the middle matters; it
                // comes within 24 of the centre, and the clip removes what lies outside the ball.
                cairo_arc(cr, x + side * 76, y, 52, 0, 2 * Pi);
                Stroke(cr, look.Tint(C::Hex(0xe8413c)), 3);
            }
            break;
        case 2: {
            const C segs[] = {C::Hex(0xff4d4d), C::Hex(0xffe23d), C::Hex(0x3fb7ff)};
            // Each panel runs from the top of the ball to the bottom along one curve and back
            // along another. With i 2 the control points lie at x 60 and 80, so the panel spans
            // about 65 to 80 at its widest. Stepping by two leaves the base colour showing between
            // the panels, and i / 2 gives the index of the colour.
            for (int i = 0; i < 6; i += 2) {
                cairo_move_to(cr, x, y - r);
                cairo_curve_to(cr, x - 60 + i * 20, y - 20, x - 60 + i * 20, y + 20, x, y + r);
                cairo_curve_to(cr, x - 40 + i * 20, y + 20, x - 40 + i * 20, y - 20, x, y - r);
                Paint(cr, look, segs[i / 2], 3);
            }
            break;
        }
        case 3:
            for (int i = 0; i < 3; ++i) {
                cairo_save(cr);
                // The same swirl is drawn three times, a third of a turn apart, from the ball's
                // centre out to 70, beyond its radius of 58, where the outer clip trims it. The
                // inner save and restore undo the turn but keep that clip.
                cairo_translate(cr, x, y);
                cairo_rotate(cr, i * 2 * Pi / 3);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 20, -30, 60, -30, 70, -10);
                cairo_line_to(cr, 70, 20);
                cairo_curve_to(cr, 40, -10, 20, -5, 0, 0);
                Paint(cr, look, i == 0 ? C::Hex(0x2f6fe0) : i == 1 ? C::Hex(0xffd23f) : C::Hex(0xffffff), 3);
                cairo_restore(cr);
            }
            break;
        case 4:
            // An inner radius of 0.81 times the outer is close to the cosine of 36 degrees, which
            // puts the inner points on the straight lines between the outer ones. The star
            // therefore appears as a regular pentagon.
            Star(cr, x, y, 20, 20 * 0.81, 5);
            PaintFlat(cr, look, Palette::Ink, 0);
            for (int i = 0; i < 5; ++i) {
                const double a = -Pi / 2 + i * 2 * Pi / 5;
                // The outer patches sit 72 degrees apart, 56 from the centre, so they cross the
                // edge of the ball and are cut by the clip. Adding the angle to each one turns it
                // along with its position.
                Star(cr, x + 56 * std::cos(a), y + 56 * std::sin(a), 20, 16, 5, a + Pi);
                PaintFlat(cr, look, Palette::Ink, 0);
            }
            // The seams use the same five directions as the outer patches. They start at 18,
            // inside the middle patch of radius 20, and end at 44, inside the outer ones, so no
            // gap shows at either end.
            Spokes(cr, x, y, 18, 44, 5, -Pi / 2);
            Stroke(cr, Palette::Ink, 3);
            break;
        case 5:
            cairo_move_to(cr, x, y - r); cairo_line_to(cr, x, y + r);
            cairo_move_to(cr, x - r, y); cairo_line_to(cr, x + r, y);
            cairo_arc(cr, x - 74, y, 52, -1, 1);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 74, y, 52, Pi - 1, Pi + 1);
            Stroke(cr, Palette::Ink, 3.5);
            break;
        case 6:
            cairo_move_to(cr, x - 24, y - 16); cairo_line_to(cr, x + 24, y - 16);
            Stroke(cr, look.Tint(Palette::White), 5);
            // Five stitches at x 62, 71, 80, 89 and 98 cross the lace, reaching 8 above and below
            // it.
            for (double lx = x - 18; lx <= x + 18; lx += 9) {
                cairo_move_to(cr, lx, y - 24); cairo_line_to(cr, lx, y - 8);
            }
            Stroke(cr, look.Tint(Palette::White), 3);
            break;
        default:
            for (const auto& hole : {std::array<double, 2>{-14, -24}, {8, -30}, {-2, -6}}) {
                cairo_arc(cr, x + hole[0], y + hole[1], 8, 0, 2 * Pi);
                PaintFlat(cr, look, C::Hex(0x1a0a2a), 0);
            }
            for (int i = 0; i < 4; ++i) Sparkle(cr, x - 30 + i * 22, y + 20 + (i % 2) * 14, 5, C::Hex(0xe0c8ff));
            break;
    }
    cairo_restore(cr);
    // The patterns ran up to the clip and over the inner half of the first outline, so the edge is
    // inked again once the clip has gone.
    if (look.tier == 6) Ellipse(cr, x, y, 66, 46); else ball();
    Stroke(cr, Palette::Ink, PrizeOutline);
    Gloss(cr, x - 22, y - 28, 18, 11, 0.5);
}

void PottedPlants(cairo_t* cr, const PrizeLook& look) {
    const C pots[] = {C::Hex(0xd87a4a), C::Hex(0xd87a4a), C::Hex(0x4a8fe0), C::Hex(0xf4f0ea), C::Hex(0xff8ab8), C::Hex(0x3a3a5a)};
    const C leaf = C::Hex(0x4cbf4a);
    // Draws a leaf from its base at x, y, pointing along angle, in its own moved and turned frame.
    // A pair is made with -a for the right and Pi + a for the left: both rise by the same amount,
    // because negative y is up. The restore puts the frame back, so one leaf never shifts the
    // next.
    const auto leafAt = [&](double x, double y, double size, double angle) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, size * 0.3, -size * 0.4, size * 0.8, -size * 0.3, size, 0);
        cairo_curve_to(cr, size * 0.7, size * 0.3, size * 0.3, size * 0.3, 0, 0);
        Paint(cr, look, leaf, 4);
        cairo_restore(cr);
    };
    switch (look.tier) {
        case 0:
            cairo_move_to(cr, 80, 120); cairo_line_to(cr, 80, 80);
            Stroke(cr, look.Tint(C::Hex(0x2f8a3a)), 6);
            leafAt(80, 84, 40, -0.5);
            leafAt(80, 84, 40, Pi + 0.5);
            break;
        case 1:
            RoundedRect(cr, 62, 40, 36, 86, 18);
            Paint(cr, look, C::Hex(0x3aa84a));
            RoundedRect(cr, 30, 70, 24, 44, 12);
            Paint(cr, look, C::Hex(0x3aa84a));
            RoundedRect(cr, 106, 60, 24, 44, 12);
            Paint(cr, look, C::Hex(0x3aa84a));
            Heart(cr, 80, 40, 18);
            Paint(cr, look, C::Hex(0xff6fa8), 3);
            break;
        case 2:
            cairo_move_to(cr, 80, 120); cairo_line_to(cr, 80, 60);
            Stroke(cr, look.Tint(C::Hex(0x2f8a3a)), 7);
            leafAt(80, 118, 46, -1.0);
            leafAt(80, 118, 46, Pi + 1.0);
            cairo_move_to(cr, 56, 34);
            cairo_line_to(cr, 68, 46); cairo_line_to(cr, 80, 28); cairo_line_to(cr, 92, 46); cairo_line_to(cr, 104, 34);
            cairo_curve_to(cr, 108, 70, 52, 70, 56, 34);
            Paint(cr, look, C::Hex(0xff4d6e));
            break;
        case 3:
            // Seven long leaves fan out from left through straight up to right, 30 degrees apart.
            // The five shorter ones follow so that they lie in front, and the offset of 0.3 places
            // them between the directions of the first fan.
            for (int i = 0; i < 7; ++i) leafAt(80, 110, 52, -Pi + i * Pi / 6);
            for (int i = 0; i < 5; ++i) leafAt(80, 106, 32, -Pi + 0.3 + i * Pi / 5);
            break;
        case 4:
            cairo_move_to(cr, 80, 120); cairo_line_to(cr, 80, 70);
            Stroke(cr, look.Tint(C::Hex(0x2f8a3a)), 8);
            leafAt(80, 108, 40, -0.6);
            leafAt(80, 100, 40, Pi + 0.6);
            // Fourteen petals at steps of Pi / 7 make one full turn, so the count and the step
            // must change together. They reach in to 16 from the middle, and the disc of radius 24
            // painted afterwards hides their inner ends.
            for (int i = 0; i < 14; ++i) {
                const double a = i * Pi / 7;
                Ellipse(cr, 80 + 30 * std::cos(a), 54 + 30 * std::sin(a), 14, 14);
                Paint(cr, look, C::Hex(0xffd23a), 3);
            }
            cairo_arc(cr, 80, 54, 24, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0x7a4a1a));
            break;
        default:
            for (const auto& leafPos : {std::array<double, 3>{50, 100, -2.4}, {110, 100, -0.7}, {80, 90, -1.57}})
                leafAt(80, 122, 64, leafPos[2]);
            for (const auto& rose : {std::array<double, 2>{52, 68}, {108, 68}, {80, 44}}) {
                cairo_arc(cr, rose[0], rose[1], 20, 0, 2 * Pi);
                Paint(cr, look, C::Hex(0xe8203a));
                // Stops short of a full circle, leaving a gap on the right that makes the line
                // read as a curled petal.
                cairo_arc(cr, rose[0], rose[1], 11, 0.5, 5.5);
                Stroke(cr, look.Tint(C::Hex(0x8a0a1a)), 3);
            }
            break;
    }
    // Every plant is drawn before its pot. The stems end at y 120, and the rim, painted last from
    // 112 to 132, covers both their feet and the top edge of the pot. A new plant should therefore
    // start within that strip.
    cairo_move_to(cr, 38, 120);
    cairo_line_to(cr, 122, 120);
    cairo_line_to(cr, 110, 176);
    cairo_line_to(cr, 50, 176);
    cairo_close_path(cr);
    Paint(cr, look, Pick(pots, look.tier));
    RoundedRect(cr, 32, 112, 96, 20, 6);
    Paint(cr, look, Pick(pots, look.tier).Shade(0.15));
    if (look.tier == 5) {
        // The band stops just inside the pot's slanting sides, which at y 150 are at about x 44
        // and 116.
        cairo_move_to(cr, 46, 150); cairo_line_to(cr, 114, 150);
        Stroke(cr, look.Tint(Palette::Gold), 6);
    }
}

void Space(cairo_t* cr, const PrizeLook& look) {
    const double x = 80, y = 96;
    switch (look.tier) {
        case 5: {  // a rocket on its pad
            RoundedRect(cr, 30, 160, 100, 16, 4);
            Paint(cr, look, C::Hex(0x6a7a90));
            // The rocket is borrowed from Toys by passing a look whose first value, 3, selects its
            // rocket branch, while golden and fake are handed on so that the finish stays the
            // same. The braces fill PrizeLook by position, so a new order of its members would
            // change the meaning here. The pad is painted first, and the return skips the planet
            // code.
            Toys(cr, PrizeLook{3, 5, look.golden, look.fake});
            return;
        }
        case 6:  // a flying saucer
            Stand(cr, look, C::Hex(0x8a96a8));
            cairo_move_to(cr, 54, 118); cairo_line_to(cr, 40, 156);
            cairo_move_to(cr, 106, 118); cairo_line_to(cr, 120, 156);
            Stroke(cr, look.Tint(C::Hex(0x9aa6b8)), 6);
            // Angles from Pi to 2 * Pi give the upper half of the circle because y grows
            // downwards. The hull painted next reaches up to y 82 and so hides the flat edge of
            // the dome at 92.
            cairo_arc(cr, x, 92, 34, Pi, 2 * Pi);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0x9ff5ff));
            Ellipse(cr, x, 104, 72, 22);
            Paint(cr, look, C::Hex(0xb9c4d6));
            for (int i = 0; i < 5; ++i) {
                // The two outer lights are raised by 4 to follow the curve of the hull.
                cairo_arc(cr, 30 + i * 25, 106 + (i == 0 || i == 4 ? -4 : 0), 6, 0, 2 * Pi);
                Paint(cr, look, i % 2 ? C::Hex(0xffe23d) : C::Hex(0xff5a7a), 3);
            }
            Gloss(cr, 70, 72, 12, 7);
            return;
        default: break;
    }
    Stand(cr, look, C::Hex(0x8a96a8));
    const C planets[] = {C::Hex(0xa0a0a8), C::Hex(0xe8603a), C::Hex(0xe8b07a), C::Hex(0x3a8fe0), C::Hex(0xf0c86a)};
    const C c = Pick(planets, look.tier);
    const double r = look.tier == 4 ? 42 : 54;
    // The ring takes two passes to go round the planet. Here it is drawn whole, before the disc,
    // which then hides the part behind it; the lower half is drawn again at the end. The disc is
    // smaller for this tier, 42 and not 54, so that the ring of half width 74 stands well clear.
    if (look.tier == 4) {
        Ellipse(cr, x, y, 74, 18);
        Stroke(cr, Palette::Ink, 12);
        Ellipse(cr, x, y, 74, 18);
        Stroke(cr, look.Tint(C::Hex(0xf5e0b0)), 6);
    }
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    Paint(cr, look, c);
    cairo_save(cr);
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    cairo_clip(cr);
    if (look.tier == 0 || look.tier == 1) {
        // The third number is the crater's radius, and the first two are its offset from the
        // planet's centre.
        for (const auto& crater : {std::array<double, 3>{-18, -14, 12}, {16, 12, 9}, {-6, 26, 7}, {22, -22, 6}}) {
            cairo_arc(cr, x + crater[0], y + crater[1], crater[2], 0, 2 * Pi);
            PaintFlat(cr, look, c.Shade(-0.2), 2.5);
        }
    } else if (look.tier == 2 || look.tier == 4) {
        for (const double band : {-30.0, -8.0, 18.0}) {
            // The bands span the whole picture and take their rounded ends from the clip, so they
            // suit both planet sizes.
            cairo_rectangle(cr, 0, y + band, 160, 9);
            PaintFlat(cr, look, c.Shade(-0.22), 0);
        }
    } else {
        for (const auto& land : {std::array<double, 4>{-20, -16, 22, 16}, {22, 18, 18, 14}}) {
            Ellipse(cr, x + land[0], y + land[1], land[2], land[3]);
            PaintFlat(cr, look, C::Hex(0x4cbf4a), 3);
        }
    }
    cairo_restore(cr);
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    Stroke(cr, Palette::Ink, PrizeOutline);
    // The second pass of the ring is limited to the area below the planet's centre, so only its
    // near half crosses in front. The sizes and widths must equal those of the first pass, or the
    // halves will not meet at the sides. The ring reaches 24 below the centre including its ink,
    // well within the 40 allowed.
    if (look.tier == 4) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, y, 160, 40);
        cairo_clip(cr);
        Ellipse(cr, x, y, 74, 18);
        Stroke(cr, Palette::Ink, 12);
        Ellipse(cr, x, y, 74, 18);
        Stroke(cr, look.Tint(C::Hex(0xf5e0b0)), 6);
        cairo_restore(cr);
    }
    Gloss(cr, x - 20, y - 26, 16, 9, 0.45);
}

void Cups(cairo_t* cr, const PrizeLook& look) {
    switch (look.tier) {
        case 0:  // a paper cup
            cairo_move_to(cr, 36, 50); cairo_line_to(cr, 124, 50); cairo_line_to(cr, 110, 176); cairo_line_to(cr, 50, 176);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0xfaf6ee));
            for (const double x : {62.0, 80.0, 98.0}) {
                // The stripes lean inwards as the cup narrows. The one from x 62 starts at 63.8
                // and ends at 66.5, and the middle one stays upright, since its offset from 80 is
                // zero.
                cairo_move_to(cr, x - (x - 80) * 0.1, 56); cairo_line_to(cr, x - (x - 80) * 0.25, 170);
                Stroke(cr, look.Tint(C::Hex(0xe8413c)), 6);
            }
            RoundedRect(cr, 30, 42, 100, 14, 6);
            Paint(cr, look, C::Hex(0xfaf6ee));
            break;
        case 1:  // a mug
            // The handle is a rounded frame stroked 18 wide in ink and 9 wide in blue, so 4.5 of
            // ink shows on each side. It comes before the mug, whose body reaches x 114 and hides
            // the frame's left side.
            RoundedRect(cr, 96, 80, 46, 56, 22);
            Stroke(cr, Palette::Ink, 18);
            RoundedRect(cr, 96, 80, 46, 56, 22);
            Stroke(cr, look.Tint(C::Hex(0x3a8fe0)), 9);
            RoundedRect(cr, 26, 56, 88, 120, 14);
            Paint(cr, look, C::Hex(0x3a8fe0));
            Heart(cr, 70, 114, 36);
            Paint(cr, look, C::Hex(0xffffff), 3);
            break;
        case 2:  // a teacup on its saucer
            Ellipse(cr, 80, 164, 68, 12);
            Paint(cr, look, C::Hex(0xffd0e0));
            // The right half of a circle, with both ends at x 124. The cup painted afterwards
            // covers those ends, so the handle seems to grow out of its side.
            cairo_arc(cr, 124, 108, 18, -Pi / 2, Pi / 2);
            Stroke(cr, Palette::Ink, 16);
            cairo_arc(cr, 124, 108, 18, -Pi / 2, Pi / 2);
            Stroke(cr, look.Tint(C::Hex(0xffb0c8)), 8);
            cairo_move_to(cr, 24, 80);
            cairo_curve_to(cr, 24, 140, 50, 160, 80, 160);
            cairo_curve_to(cr, 110, 160, 136, 140, 136, 80);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0xffb0c8));
            for (const double x : {56.0, 80.0, 104.0}) {
                cairo_arc(cr, x, 116, 8, 0, 2 * Pi);
                Paint(cr, look, C::Hex(0xffffff), 2.5);
            }
            Ellipse(cr, 80, 80, 56, 10);
            Paint(cr, look, C::Hex(0x9a5a2a), 4);
            break;
        default: {  // a silver goblet, then a trophy cup
            // Tier 3 is the silver goblet, and tier 4 and above add the gold, the wooden foot, the
            // handles and the star to the same shape.
            const bool trophy = look.tier >= 4;
            const C metal = trophy ? C::Hex(0xf2b72c) : C::Hex(0xc0cad8);
            RoundedRect(cr, 40, 154, 80, 22, 6);
            Paint(cr, look, trophy ? C::Hex(0x5a3a2a) : metal);
            RoundedRect(cr, 70, 110, 20, 48, 4);
            Paint(cr, look, metal);
            if (trophy)
                for (const double side : {-1.0, 1.0}) {
                    // The left handle takes the half circle from Pi / 2 to 3 * Pi / 2 and the
                    // right one that from -Pi / 2 to Pi / 2, so both bulge outwards, to x 8 and
                    // 152. The bowl comes after them to hide their open ends, and both strokes
                    // need the same angles.
                    cairo_arc(cr, 80 + side * 52, 62, 20, side < 0 ? Pi / 2 : -Pi / 2, side < 0 ? 3 * Pi / 2 : Pi / 2);
                    Stroke(cr, Palette::Ink, 16);
                    cairo_arc(cr, 80 + side * 52, 62, 20, side < 0 ? Pi / 2 : -Pi / 2, side < 0 ? 3 * Pi / 2 : Pi / 2);
                    Stroke(cr, look.Tint(metal), 8);
                }
            cairo_move_to(cr, 30, 30);
            cairo_line_to(cr, 130, 30);
            cairo_curve_to(cr, 130, 90, 110, 116, 80, 116);
            cairo_curve_to(cr, 50, 116, 30, 90, 30, 30);
            cairo_close_path(cr);
            Paint(cr, look, metal);
            Gloss(cr, 52, 62, 8, 22);
            if (trophy) {
                Star(cr, 84, 70, 20, 9, 5);
                Paint(cr, look, C::Hex(0xfff3a0), 3);
            }
            break;
        }
    }
}

void Hats(cairo_t* cr, const PrizeLook& look) {
    switch (look.tier) {
        case 0:  // a knitted beanie
            cairo_move_to(cr, 20, 150);
            cairo_curve_to(cr, 16, 50, 144, 50, 140, 150);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0x4ac0a0));
            for (const double x : {48.0, 80.0, 112.0}) {
                cairo_move_to(cr, x, 80); cairo_line_to(cr, x, 146);
                Stroke(cr, look.Tint(C::Hex(0x2a8a70)), 4);
            }
            // The band covers the lower ends of the ribs and the straight edge where the knitted
            // part was closed.
            RoundedRect(cr, 14, 140, 132, 36, 12);
            Paint(cr, look, C::Hex(0xf4f0e0));
            cairo_arc(cr, 80, 50, 22, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0xf4f0e0));
            break;
        case 1:  // a cap
            cairo_move_to(cr, 90, 150); cairo_curve_to(cr, 130, 146, 156, 160, 156, 172);
            cairo_line_to(cr, 90, 172); cairo_close_path(cr);
            Paint(cr, look, C::Hex(0xc8202a));
            // The crown of the cap follows the peak and covers its straight left side at x 90, so
            // that the peak seems to come out from under it.
            cairo_move_to(cr, 14, 166);
            cairo_curve_to(cr, 14, 70, 126, 70, 126, 166);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0xe8413c));
            cairo_arc(cr, 70, 86, 7, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0xc8202a), 3);
            cairo_arc(cr, 70, 128, 20, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0xffffff), 3);
            break;
        case 2:  // a straw hat
        case 3:  // a cowboy hat
        {
            const bool cowboy = look.tier == 3;
            const C straw = cowboy ? C::Hex(0xa8642a) : C::Hex(0xf2d48a);
            // Just the brim depends on the hat: a crescent with both tips lifted to y 140 for the
            // cowboy hat, a flat ellipse for the straw one. Either path is left for the single
            // Paint after the branch. The crown and band are common to both, so a change there
            // alters two prizes.
            if (cowboy) {
                cairo_move_to(cr, 6, 140); cairo_curve_to(cr, 30, 176, 130, 176, 154, 140);
                cairo_curve_to(cr, 130, 160, 30, 160, 6, 140);
            } else {
                Ellipse(cr, 80, 160, 76, 16);
            }
            Paint(cr, look, straw);
            cairo_move_to(cr, 38, 156);
            cairo_curve_to(cr, 30, 60, 130, 60, 122, 156);
            cairo_close_path(cr);
            Paint(cr, look, straw);
            cairo_rectangle(cr, 36, 132, 88, 18);
            Paint(cr, look, cowboy ? C::Hex(0x3a2a1a) : C::Hex(0xe8413c), 4);
            if (!cowboy) {
                cairo_arc(cr, 112, 140, 12, 0, 2 * Pi);
                Paint(cr, look, C::Hex(0xffd0e0), 3);
            }
            break;
        }
        case 4:  // a top hat
            Ellipse(cr, 80, 164, 70, 12);
            Paint(cr, look, C::Hex(0x2a2a3a));
            cairo_rectangle(cr, 34, 40, 92, 124);
            Paint(cr, look, C::Hex(0x3a3a4e));
            cairo_rectangle(cr, 34, 128, 92, 20);
            Paint(cr, look, C::Hex(0x8a2ae0), 4);
            // Centred on the tube's top edge with half its width, 46, and painted last to close
            // the tube like a lid.
            Ellipse(cr, 80, 40, 46, 9);
            Paint(cr, look, C::Hex(0x4a4a60), 4);
            Gloss(cr, 48, 84, 6, 30, 0.35);
            break;
        default:  // a royal crown
            // Crown is handed a finished colour and not the look, so the tint has to be applied
            // here.
            Crown(cr, 80, 170, 130, look.Tint(C::Hex(0xe8203a)));
            RoundedRect(cr, 12, 150, 136, 24, 8);
            Paint(cr, look, C::Hex(0xc0203a));
            for (int i = 0; i < 5; ++i) {
                // Five jewels 27 apart run from x 26 to 134, centred on 80 and on the middle of
                // the band.
                cairo_arc(cr, 26 + i * 27, 162, 5, 0, 2 * Pi);
                Paint(cr, look, C::Hex(0xffffff), 2);
            }
            break;
    }
}

void Lamps(cairo_t* cr, const PrizeLook& look) {
    switch (look.tier) {
        case 0:  // a candle
            Ellipse(cr, 80, 166, 56, 12);
            Paint(cr, look, C::Hex(0xc8915a));
            RoundedRect(cr, 56, 70, 48, 96, 6);
            Paint(cr, look, C::Hex(0xfaf0e0));
            // The glow goes under the flame, so the flame keeps its full colour and the halo shows
            // round it.
            SoftGlow(cr, 80, 50, 40, C::Hex(0xfff0a0, 0.7));
            cairo_move_to(cr, 80, 22); cairo_curve_to(cr, 96, 44, 92, 64, 80, 64); cairo_curve_to(cr, 68, 64, 64, 44, 80, 22);
            Paint(cr, look, C::Hex(0xffb020), 3);
            break;
        case 1:  // an oil lantern
            cairo_arc(cr, 80, 30, 16, Pi, 2 * Pi);
            Stroke(cr, Palette::Ink, 6);
            RoundedRect(cr, 44, 150, 72, 26, 6);
            Paint(cr, look, C::Hex(0x3a4a5a));
            Ellipse(cr, 80, 100, 38, 52);
            Paint(cr, look, C::Hex(0xfff3b0));
            SoftGlow(cr, 80, 104, 30, C::Hex(0xffb020, 0.9));
            // The cap comes after the glass and the glow and covers the top of the glass, which
            // starts at y 48.
            RoundedRect(cr, 44, 36, 72, 20, 6);
            Paint(cr, look, C::Hex(0x3a4a5a));
            break;
        case 2:  // lava lamps
        case 3: {
            // The two lava lamps differ in this colour alone; the glass takes a shade of it too.
            const C lava = look.tier == 2 ? C::Hex(0x7bff5a) : C::Hex(0xff5ab8);
            cairo_move_to(cr, 50, 36); cairo_line_to(cr, 110, 36); cairo_line_to(cr, 128, 136); cairo_line_to(cr, 32, 136);
            cairo_close_path(cr);
            Paint(cr, look, lava.Shade(0.6));
            // The third number is the radius; the blobs shrink as they rise, in step with the
            // narrowing glass.
            for (const auto& blob : {std::array<double, 3>{70, 110, 16}, {92, 80, 12}, {76, 56, 9}}) {
                cairo_arc(cr, blob[0], blob[1], blob[2], 0, 2 * Pi);
                Paint(cr, look, lava, 3);
            }
            // The foot starts with the same width as the bottom of the glass, x 32 to 128 at y
            // 136, so the two shapes must be changed together to stay joined.
            cairo_move_to(cr, 32, 136); cairo_line_to(cr, 128, 136); cairo_line_to(cr, 110, 176); cairo_line_to(cr, 50, 176);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0x8a96a8));
            cairo_move_to(cr, 56, 36); cairo_line_to(cr, 104, 36); cairo_line_to(cr, 96, 12); cairo_line_to(cr, 64, 12);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0x8a96a8));
            break;
        }
        case 4:  // a paper lantern
            cairo_move_to(cr, 80, 8); cairo_line_to(cr, 80, 30);
            Stroke(cr, Palette::Ink, 4);
            Ellipse(cr, 80, 96, 62, 66);
            Paint(cr, look, C::Hex(0xff3a2a));
            // Ellipses of equal height and different width look like ribs running round a globe.
            // At 64 they stay just short of the lantern's own height of 66.
            for (const double rx : {20.0, 42.0}) {
                Ellipse(cr, 80, 96, rx, 64);
                Stroke(cr, look.Tint(C::Hex(0x8a1a10)), 3);
            }
            RoundedRect(cr, 56, 24, 48, 12, 3);
            Paint(cr, look, C::Hex(0x3a2a1a), 3);
            RoundedRect(cr, 56, 156, 48, 12, 3);
            Paint(cr, look, C::Hex(0x3a2a1a), 3);
            cairo_move_to(cr, 80, 168); cairo_line_to(cr, 80, 178);
            Stroke(cr, look.Tint(Palette::Gold), 5);
            break;
        case 5:  // a table lamp
            RoundedRect(cr, 46, 160, 68, 16, 6);
            Paint(cr, look, C::Hex(0x5a3a8a));
            Ellipse(cr, 80, 130, 26, 32);
            Paint(cr, look, C::Hex(0x7a5ab8));
            // The shade follows the body and reaches down to y 100, which hides the body's top at
            // 98.
            cairo_move_to(cr, 40, 20); cairo_line_to(cr, 120, 20); cairo_line_to(cr, 146, 100); cairo_line_to(cr, 14, 100);
            cairo_close_path(cr);
            Paint(cr, look, C::Hex(0x5ad0e0));
            cairo_move_to(cr, 16, 92); cairo_line_to(cr, 144, 92);
            Stroke(cr, look.Tint(Palette::Gold), 5);
            break;
        default:  // a magic lamp
            SoftGlow(cr, 70, 80, 50, C::Hex(0xd0a0ff, 0.7));
            // The spout goes before the body, whose ellipse reaches x 128 and hides the open end
            // between (112, 130) and (118, 110). The glow lies under both.
            cairo_move_to(cr, 118, 110); cairo_curve_to(cr, 150, 100, 150, 70, 156, 64);
            cairo_curve_to(cr, 150, 90, 140, 120, 112, 130);
            Paint(cr, look, C::Hex(0x9a5aff));
            Ellipse(cr, 76, 124, 52, 32);
            Paint(cr, look, C::Hex(0x9a5aff));
            cairo_arc(cr, 28, 124, 14, Pi / 2, 3 * Pi / 2);
            Stroke(cr, Palette::Ink, 12);
            RoundedRect(cr, 50, 150, 56, 26, 6);
            Paint(cr, look, Palette::Gold);
            Ellipse(cr, 76, 94, 30, 10);
            Paint(cr, look, Palette::Gold, 4);
            cairo_arc(cr, 76, 122, 9, 0, 2 * Pi);
            Paint(cr, look, C::Hex(0x3ae0ff), 3);
            break;
    }
}

}  // namespace Art::PrizeThemes
