/*
 * Builds the table of ring skins and hands out one entry by id. The first call to Style makes the
 * table; each entry pairs a pattern, which turns a band position (t, s) into a colour, with an
 * optional overlay that draws details straight onto the canvas. Building the table draws nothing:
 * the functions stored in it run when somebody calls them. Most overlays place their details
 * through Along, and the patterns share Frac and Index to repeat stripes. Patterns that vary with
 * t repeat a whole number of times in 2 pi, so no seam shows where the ring closes.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <stdexcept>
#include <vector>

#include "RingPainter.h"
#include "Shapes.h"

namespace Art {

namespace {

using C = Color;

// Rounds down rather than towards zero, so negative input still lands in 0..1: -0.25 gives 0.75.
double Frac(double v) { return v - std::floor(v); }
// The second modulo is needed because % keeps the sign of its left side: for -1 and 7 it gives -1,
// then 6. The count must be above zero.
int Index(double v, int count) { return ((int(std::floor(v)) % count) + count) % count; }

// Twisted strands (rope, candy): each strand is rounded across its width.
std::function<Color(double, double)> Twist(std::vector<Color> colors, double count, double twist, double round) {
    // Captures by value, since the returned function outlives this call and its colour list.
    return [=](double t, double s) {
        // Counts strands along the ring, and s slants them. With 26 strands, twist 1.2 and two
        // colours, t = pi gives 13 at the outer edge (second colour) and 14.2 at the inner edge
        // (first colour). Keep the count a multiple of the number of colours, or two strands of
        // one colour can meet at t = 0.
        const double f = t / (2 * Pi) * count + s * twist;
        const Color base = colors[Index(f, int(colors.size()))];
        // The shade is 0 in the middle of a strand, where the sine is 1, and -round at its two
        // edges.
        return base.Shade(-round * (1 - std::sin(Pi * Frac(f))));
    };
}

std::function<Color(double, double)> Solid(Color c) {
    return [=](double, double) { return c; };
}

// Calls place(i, t, x, y) at count even steps around the band's centre line.
template <class Place>
void Along(int count, double s, double phase, Place place) {
    for (int i = 0; i < count; ++i) {
        // Steps are even in t, not in distance along the ellipse. Any phase is fine, as the ring
        // repeats after 2 pi.
        const double t = phase + 2 * Pi * i / count;
        place(i, t, RingBand::X(t, s), RingBand::Y(t, s));
    }
}

void Dots(cairo_t* cr, int count, double radius, const Color& c, double s = 0.5, double phase = 0) {
    Along(count, s, phase, [&](int, double, double x, double y) {
        Ellipse(cr, x, y, radius, radius * 0.75);
        FillKeep(cr, c);
        // FillKeep leaves the path in place, so without this the dot would be filled again
        // together with its highlight.
        cairo_new_path(cr);
        Ellipse(cr, x - radius * 0.3, y - radius * 0.3, radius * 0.35, radius * 0.25);
        FillKeep(cr, C::Hex(0xffffff, 0.5));
        cairo_new_path(cr);
    });
}

void Beads(cairo_t* cr, int count, double radius, const Color& a, const Color& b, const Color& outline) {
    // Far beads first so the near ones overlap them.
    std::vector<std::pair<double, int>> order;
    // The front arc has t in 0..pi, where the sine is positive, so sorting by sine puts the back
    // beads first. Equal depths fall back to the index, which keeps the order fixed.
    for (int i = 0; i < count; ++i) order.push_back({std::sin(2 * Pi * i / count), i});
    std::sort(order.begin(), order.end());
    for (const auto& [depth, i] : order) {
        const double t = 2 * Pi * i / count;
        const double x = RingBand::X(t, 0.5), y = RingBand::Y(t, 0.5);
        cairo_arc(cr, x, y, radius, 0, 2 * Pi);
        // Odd beads take b and even ones a, so an even count keeps them alternating all the way
        // round. The off-centre highlight makes the light come from the upper left.
        FillRadialKeep(cr, (i % 2 ? b : a).Shade(0.5), (i % 2 ? b : a).Shade(-0.25), x - radius * 0.35,
                       y - radius * 0.4, radius * 1.5);
        Stroke(cr, outline, 3);
        Gloss(cr, x - radius * 0.3, y - radius * 0.4, radius * 0.35, radius * 0.22, 0.8);
    }
}

void ChainLinks(cairo_t* cr) {
    // Must stay even: flat and edge-on links alternate, and link 21 (edge-on) meets link 0 (flat).
    const int count = 22;
    const C steel = C::Hex(0xb9c4d0), dark = C::Hex(0x3b4656);
    for (int i = 0; i < count; ++i) {
        const double t = 2 * Pi * i / count;
        const double x = RingBand::X(t, 0.5), y = RingBand::Y(t, 0.5);
        // Finds the direction of the band from a second point slightly further along it, so each
        // link lies along the ring.
        const double angle = std::atan2(RingBand::Y(t + 0.01, 0.5) - y, RingBand::X(t + 0.01, 0.5) - x);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        const bool flat = i % 2 == 0;
        RoundedRect(cr, -14, flat ? -8 : -3.5, 28, flat ? 16 : 7, flat ? 8 : 3.5);
        if (flat) RoundedRect(cr, -7, -2.5, 14, 5, 2.5);
        // With this rule the inner rectangle becomes a hole in the flat link, whichever way the
        // two outlines run. The restore below puts the old rule back.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillVerticalKeep(cr, steel.Shade(0.6), steel.Shade(-0.3), -8, 8);
        Stroke(cr, dark, 2.5);
        cairo_restore(cr);
    }
}

void Leaves(cairo_t* cr) {
    Along(16, 0.5, 0.1, [&](int, double t, double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Neighbouring leaves differ by 3 * 22.5 = 67.5 degrees, so they point in varied
        // directions. Three whole turns around the ring leave no jump at the end.
        cairo_rotate(cr, t * 3 + 0.6);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 6, -8, 16, -6, 19, 0);
        cairo_curve_to(cr, 14, 6, 6, 7, 0, 0);
        FillVerticalKeep(cr, C::Hex(0x9be15d), C::Hex(0x2f9a3a), -8, 8);
        Stroke(cr, C::Hex(0x1d4d22), 2);
        cairo_move_to(cr, 2, 0);
        cairo_line_to(cr, 15, 0);
        Stroke(cr, C::Hex(0x1d4d22, 0.6), 1.2);
        cairo_restore(cr);
    });
}

void Flowers(cairo_t* cr) {
    const C petals[] = {C::Hex(0xff7eb6), C::Hex(0xfff06a), C::Hex(0xffffff), C::Hex(0xb68cff)};
    // Twelve flowers use the four petal colours three times over, so the last and the first
    // differ.
    Along(12, 0.5, 0.2, [&](int i, double, double x, double y) {
        const C petal = petals[i % 4];
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * Pi / 5;
            Ellipse(cr, x + 6 * std::cos(a), y + 4.5 * std::sin(a), 5, 4);
            FillKeep(cr, petal);
            Stroke(cr, C::Hex(0x6b2a4a), 1.5);
        }
        // Drawn after the petals to cover the place where they meet.
        cairo_arc(cr, x, y, 3.5, 0, 2 * Pi);
        FillKeep(cr, C::Hex(0xffb020));
        Stroke(cr, C::Hex(0x6b2a4a), 1.5);
    });
}

void Sprinkles(cairo_t* cr) {
    const C colors[] = {C::Hex(0xffffff), C::Hex(0x5bd2ff), C::Hex(0xfff06a), C::Hex(0x7dff8a), C::Hex(0xb68cff)};
    for (int i = 0; i < 44; ++i) {
        // The shift is at most 0.1, less than the step of about 0.14, so sprinkles never change
        // places.
        const double t = 2 * Pi * i / 44 + 0.05 * (i % 3);
        // Gives 0.45 up to 0.75. The donut's icing begins at 0.35 or less, so the sprinkles'
        // centres stay on it.
        const double s = 0.45 + 0.3 * Frac(i * 0.618);
        const double x = RingBand::X(t, s), y = RingBand::Y(t, s), a = i * 1.3;
        cairo_move_to(cr, x - 3 * std::cos(a), y - 2 * std::sin(a));
        cairo_line_to(cr, x + 3 * std::cos(a), y + 2 * std::sin(a));
        Stroke(cr, colors[i % 5], 2.6);
    }
}

void Gems(cairo_t* cr) {
    const C colors[] = {C::Hex(0xff3d6e), C::Hex(0x3dc8ff), C::Hex(0x49e07a), C::Hex(0xb45bff)};
    // The phase is half of the pi / 4 step, so no gem's centre sits at t = 0 or t = pi, where the
    // front and back halves meet.
    Along(8, 0.5, Pi / 8, [&](int i, double, double x, double y) {
        const C c = colors[i % 4];
        cairo_move_to(cr, x, y - 7);
        cairo_line_to(cr, x + 8, y);
        cairo_line_to(cr, x, y + 7);
        cairo_line_to(cr, x - 8, y);
        cairo_close_path(cr);
        FillVerticalKeep(cr, c.Shade(0.6), c.Shade(-0.2), y - 7, y + 7);
        Stroke(cr, C::Hex(0x5a3208), 2);
        Sparkle(cr, x - 2, y - 2, 3);
    });
}

void Stars(cairo_t* cr) {
    for (int i = 0; i < 26; ++i) {
        // The shift reaches 0.33, more than the step of about 0.24, so stars can pass each other
        // and the even spacing is hidden.
        const double t = 2 * Pi * i / 26 + 0.11 * (i % 4);
        const double s = 0.2 + 0.6 * Frac(i * 0.381);
        const double size = i % 5 == 0 ? 5 : 2.5;
        Sparkle(cr, RingBand::X(t, s), RingBand::Y(t, s), size, i % 3 ? Palette::White : C::Hex(0xffe98a));
    }
}

void Flames(cairo_t* cr) {
    // The flames stand on the outer edge (s = 0) and are moved but not turned, so every tip points
    // up the canvas, 15 above the edge.
    Along(18, 0.0, 0.12, [&](int, double, double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_move_to(cr, -7, 2);
        cairo_curve_to(cr, -7, -6, -2, -8, 0, -15);
        cairo_curve_to(cr, 2, -8, 7, -6, 7, 2);
        cairo_close_path(cr);
        FillVerticalKeep(cr, C::Hex(0xffe45c), C::Hex(0xff5a1f), -15, 2);
        Stroke(cr, C::Hex(0x7a1a08), 2);
        cairo_restore(cr);
    });
}

void Seeds(cairo_t* cr) {
    // At 0.72 the seeds lie well inside the watermelon's red part, which starts at 0.34.
    Along(14, 0.72, 0.2, [&](int, double, double x, double y) {
        Ellipse(cr, x, y, 2.2, 3.2);
        FillKeep(cr, C::Hex(0x2a1410));
        cairo_new_path(cr);
    });
}

void Bolts(cairo_t* cr) {
    Along(6, 0.5, 0.3, [&](int, double, double x, double y) {
        cairo_move_to(cr, x - 8, y - 5);
        cairo_line_to(cr, x + 1, y - 6);
        cairo_line_to(cr, x - 2, y - 1);
        cairo_line_to(cr, x + 9, y - 2);
        cairo_line_to(cr, x - 4, y + 7);
        cairo_line_to(cr, x - 1, y + 1);
        cairo_line_to(cr, x - 9, y + 2);
        cairo_close_path(cr);
        FillKeep(cr, C::Hex(0xfff15a));
        Stroke(cr, C::Hex(0x7a4a00), 1.8);
    });
}

void IceFacets(cairo_t* cr) {
    // Takes just t from Along and works out its own points: a bent line from near the outer edge
    // to near the inner one.
    Along(20, 0.0, 0, [&](int, double t, double, double) {
        cairo_move_to(cr, RingBand::X(t, 0.05), RingBand::Y(t, 0.05));
        cairo_line_to(cr, RingBand::X(t + 0.12, 0.55), RingBand::Y(t + 0.12, 0.55));
        cairo_line_to(cr, RingBand::X(t + 0.05, 0.95), RingBand::Y(t + 0.05, 0.95));
        Stroke(cr, C::Hex(0xffffff, 0.75), 1.6);
    });
    Along(7, 0.35, 0.4, [&](int, double, double x, double y) { Sparkle(cr, x, y, 4.5); });
}

void TireTread(cairo_t* cr) {
    // Each mark is a V whose middle is pushed 0.06 along the ring, about a third of the step of
    // 0.17, so neighbouring marks stay apart.
    Along(36, 0.0, 0, [&](int, double t, double, double) {
        cairo_move_to(cr, RingBand::X(t, 0.1), RingBand::Y(t, 0.1));
        cairo_line_to(cr, RingBand::X(t + 0.06, 0.5), RingBand::Y(t + 0.06, 0.5));
        cairo_line_to(cr, RingBand::X(t, 0.9), RingBand::Y(t, 0.9));
        Stroke(cr, C::Hex(0x0c0c10), 2.5);
    });
}

Color Rainbow(double t) {
    const C colors[] = {C::Hex(0xff4d4d), C::Hex(0xff9f2e), C::Hex(0xffe23d), C::Hex(0x5ddc5a),
                        C::Hex(0x3fb7ff), C::Hex(0x6d6bff), C::Hex(0xc45bff)};
    const double f = t / (2 * Pi) * 7;
    // The fourth power holds each colour nearly pure until its end: halfway the mix is 0.06, at
    // nine tenths 0.66. Index wraps f + 1, so the seventh colour blends back into the first.
    return colors[Index(f, 7)].Mix(colors[Index(f + 1, 7)], std::pow(Frac(f), 4));
}

std::vector<RingStyle> MakeStyles() {
    std::vector<RingStyle> styles;
    // The order of the calls sets the ids: the first entry is FirstId and the 26th is LastId.
    // Inserting or moving an entry renumbers those after it, and a new total needs a new LastId.
    const auto add = [&](RingStyle style) { styles.push_back(std::move(style)); };
    add({"classic rope", Twist({C::Hex(0xe8413c), C::Hex(0xfff4e6)}, 26, 1.2, 0.35), RingFinish::Matte,
         C::Hex(0x5a1420), {}, {}});
    add({"hula hoop", Twist({C::Hex(0x31a8ff), C::Hex(0x31a8ff), C::Hex(0xffffff)}, 30, 0.6, 0.05),
         RingFinish::Glossy, C::Hex(0x123a6b), {}, {}});
    add({"gold", Solid(C::Hex(0xf2b72c)), RingFinish::Metal, C::Hex(0x6b3f06), {}, {}});
    add({"silver", Solid(C::Hex(0xb9c6d6)), RingFinish::Metal, C::Hex(0x34404f), {}, {}});
    add({"neon pink", Solid(C::Hex(0xff4fd0)), RingFinish::Neon, C::Hex(0x7a0c5e), {}, C::Hex(0xff4fd0)});
    add({"neon cyan", Solid(C::Hex(0x30f0ff)), RingFinish::Neon, C::Hex(0x0a4a6e), {}, C::Hex(0x30f0ff)});
    add({"candy cane", Twist({C::Hex(0xf2243a), C::Hex(0xffffff), C::Hex(0x2fbf5b), C::Hex(0xffffff)}, 36, 1.6, 0.12),
         RingFinish::Glossy, C::Hex(0x6b0d1c), {}, {}});
    add({"wood",
         [](double t, double s) {
             // About three and a half grain lines cross the band (22 / 2 pi), and the inner sine
             // makes them waver nine times around the ring.
             const double grain = std::sin(s * 22 + std::sin(t * 9) * 2.2) * 0.5 + 0.5;
             return C::Hex(0xc98a4b).Mix(C::Hex(0x8f5326), grain * 0.7);
         },
         RingFinish::Matte, C::Hex(0x3e2010), {}, {}});
    add({"glass", Solid(C::Hex(0x7fe6ee)), RingFinish::Glass, C::Hex(0x1b5a6e),
         [](cairo_t* cr) { Along(5, 0.3, 0.5, [&](int, double, double x, double y) { Sparkle(cr, x, y, 5); }); }, {}});
    add({"rainbow", [](double t, double) { return Rainbow(t); }, RingFinish::Glossy, C::Hex(0x3a1d5c), {}, {}});
    add({"polka dot", Solid(C::Hex(0xffd23f)), RingFinish::Glossy, C::Hex(0x7a3a00),
         [](cairo_t* cr) { Dots(cr, 16, 5.5, C::Hex(0xef3b4d)); }, {}});
    // The pattern is empty, as for the pearl skin. Calling an empty std::function throws, so test
    // it before use.
    add({"chain", {}, RingFinish::Metal, C::Hex(0x3b4656), ChainLinks, {}});
    add({"leaf vine", Twist({C::Hex(0x7a4f2a), C::Hex(0x936136)}, 14, 1.0, 0.3), RingFinish::Matte,
         C::Hex(0x2f1c0e), Leaves, {}});
    add({"ice", [](double t, double s) { return C::Hex(0xbff1ff).Mix(C::Hex(0x7fd0f5), 0.5 + 0.5 * std::sin(t * 11 + s * 4)); },
         RingFinish::Glass, C::Hex(0x2a6f9c), IceFacets, {}});
    add({"fire", [](double, double s) { return C::Hex(0xffd23a).Mix(C::Hex(0xe8351c), s); }, RingFinish::Glossy,
         C::Hex(0x6e1206), Flames, {}});
    add({"pearl", {}, RingFinish::Glossy, C::Hex(0x7a6a80),
         [](cairo_t* cr) { Beads(cr, 28, 9.5, C::Hex(0xf7f1ff), C::Hex(0xffe6f2), C::Hex(0x7a6a80)); }, {}});
    add({"donut",
         [](double t, double s) {
             // The wavy border of the icing runs between 0.21 and 0.35 with 14 waves; dough shows
             // on the outer side of it.
             const double edge = 0.28 + 0.07 * std::sin(t * 14);
             return s > edge ? C::Hex(0xff8ac0) : C::Hex(0xd79a55);
         },
         RingFinish::Glossy, C::Hex(0x6a3318), Sprinkles, {}});
    add({"zebra",
         [](double t, double s) {
             // There are 22 stripe pairs, 45 percent dark, each bent by at most 0.35 of a pair.
             const double f = t / (2 * Pi) * 22 + 0.35 * std::sin(s * 5 + t * 3);
             return Frac(f) < 0.45 ? C::Hex(0x1e1b24) : C::Hex(0xf7f5f0);
         },
         RingFinish::Matte, C::Hex(0x14121a), {}, {}});
    add({"leopard", Solid(C::Hex(0xf0b04a)), RingFinish::Matte, C::Hex(0x5a3410),
         [](cairo_t* cr) {
             Along(18, 0.35, 0.1, [&](int, double, double x, double y) {
                 Ellipse(cr, x, y, 5, 3.5);
                 FillKeep(cr, C::Hex(0x9a5a1a));
                 Stroke(cr, C::Hex(0x2a1608), 2.2);
             });
             Along(14, 0.72, 0.3, [&](int, double, double x, double y) {
                 cairo_arc(cr, x, y, 2.4, 0, 2 * Pi);
                 FillKeep(cr, C::Hex(0x2a1608));
                 cairo_new_path(cr);
             });
         },
         {}});
    // The column's parity plus the half of the band picks the colour. In column 5 the outer half
    // gives 1 (dark) and the inner half 2 (light). The column count must stay even for the ends to
    // match.
    add({"checker",
         [](double t, double s) { return (Index(t / (2 * Pi) * 32, 2) + (s > 0.5)) % 2 ? C::Hex(0x23222b) : C::Hex(0xf4f4f4); },
         RingFinish::Glossy, C::Hex(0x101018), {}, {}});
    add({"jewelled", Solid(C::Hex(0xd89a3a)), RingFinish::Metal, C::Hex(0x5a3208), Gems, {}});
    add({"galaxy",
         [](double t, double s) { return C::Hex(0x3a1a7a).Mix(C::Hex(0x1b67c9), 0.5 + 0.5 * std::sin(t * 3 + s * 2)); },
         RingFinish::Glossy, C::Hex(0x120a2e), Stars, {}});
    add({"watermelon",
         [](double, double s) {
             if (s < 0.22) return C::Hex(0x2f9a3a);
             if (s < 0.34) return C::Hex(0xe8ffd6);
             return C::Hex(0xff4d5e);
         },
         RingFinish::Glossy, C::Hex(0x1c4a1c), Seeds, {}});
    add({"lightning", Solid(C::Hex(0x2b3a8f)), RingFinish::Glossy, C::Hex(0x0c1240), Bolts, {}});
    add({"flower garland", Twist({C::Hex(0x4fbf4f), C::Hex(0x3a9a3e)}, 18, 0.8, 0.2), RingFinish::Matte,
         C::Hex(0x1d4d22), Flowers, {}});
    add({"tyre", Solid(C::Hex(0x3a3a44)), RingFinish::Matte, C::Hex(0x0c0c10), TireTread, {}});
    return styles;
}

}  // namespace

const RingStyle& RingPainter::Style(int skinId) {
    // Built once, on the first call, and never changed, so returned references stay valid until
    // the program ends.
    static const std::vector<RingStyle> styles = MakeStyles();
    // This check guards the unchecked index below: ids 0 and 27 both throw.
    if (skinId < FirstId || skinId > LastId) throw std::out_of_range("no ring skin " + std::to_string(skinId));
    return styles[skinId - FirstId];
}

}  // namespace Art
