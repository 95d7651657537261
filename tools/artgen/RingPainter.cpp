/*
 * Paints a ring as a tilted elliptical band with cairo, either whole or as its far or near half.
 * Draw clips to one half and composes glow, band, overlay and outlines in a group, so that the far
 * half can be shaded as a unit. The band is a grid of small flat quads, coloured by the style's
 * pattern plus a lighting term. All geometry shares the RingBand coordinates: t is the angle, and
 * s runs from 0 at the outer edge to 1 at the inner.
 */
#include "RingPainter.h"

#include <cmath>

#include "Shapes.h"

namespace Art {

namespace {

constexpr int SegmentsAlong = 240;
constexpr int StripsAcross = 10;
constexpr double OutlineWidth = 5;

// Brightness across the band: a tube lit from above, its top a little
// towards the outer edge, the near arc slightly brighter than the far one.
double Lighting(RingFinish finish, double t, double s) {
    // Cairo's y grows downwards, so a positive sine is the lower, near arc.
    const double arc = 0.06 * std::sin(t);
    switch (finish) {
        case RingFinish::Matte: return 0.16 - 1.1 * (s - 0.35) * (s - 0.35) + arc;
        case RingFinish::Glossy:
        case RingFinish::Glass: return 0.28 - 1.6 * (s - 0.35) * (s - 0.35) + arc;
        // Brightest at s = 0.22 and darkest half a cycle on at 0.72; the 3 * t term adds three
        // lighter patches around the ring.
        case RingFinish::Metal: return 0.42 * std::cos(2 * Pi * (s - 0.22)) + 0.12 * std::cos(3 * t) + arc;
        case RingFinish::Neon: return 0.75 - 2.6 * std::fabs(s - 0.45) + arc;
    }
    return 0;
}

void Quad(cairo_t* cr, double t0, double t1, double s0, double s1) {
    cairo_move_to(cr, RingBand::X(t0, s0), RingBand::Y(t0, s0));
    cairo_line_to(cr, RingBand::X(t1, s0), RingBand::Y(t1, s0));
    cairo_line_to(cr, RingBand::X(t1, s1), RingBand::Y(t1, s1));
    cairo_line_to(cr, RingBand::X(t0, s1), RingBand::Y(t0, s1));
    cairo_close_path(cr);
}

void EllipseAt(cairo_t* cr, double s) {
    const double rx = RingBand::OuterRx + (RingBand::InnerRx - RingBand::OuterRx) * s;
    const double ry = RingBand::OuterRy + (RingBand::InnerRy - RingBand::OuterRy) * s;
    Ellipse(cr, RingBand::CenterX, RingBand::CenterY, rx, ry);
}

void ClipToHalf(cairo_t* cr, RingHalf half) {
    if (half == RingHalf::Whole) return;
    if (half == RingHalf::Back)
        cairo_rectangle(cr, 0, 0, RingPainter::Width, RingBand::CenterY);
    else
        cairo_rectangle(cr, 0, RingBand::CenterY, RingPainter::Width, RingPainter::Height - RingBand::CenterY);
    cairo_clip(cr);
}

// The strokes are 40, 34, 28 and 22 wide on one centre line, so their alphas build up inwards:
// 0.12 at the rim, about 0.40 in the middle.
void NeonGlow(cairo_t* cr, const Color& glow) {
    for (int i = 0; i < 4; ++i) {
        EllipseAt(cr, 0.45);
        Stroke(cr, glow.WithAlpha(0.12), 40 - i * 6);
    }
}

// A shine on the near arc and one on the far arc, where a light above would
// catch a shiny tube.
void Specular(cairo_t* cr, double alpha) {
    const double ranges[][2] = {{0.55 * Pi, 0.85 * Pi}, {1.25 * Pi, 1.45 * Pi}};
    for (const auto& range : ranges) {
        cairo_new_path(cr);
        for (int i = 0; i <= 20; ++i) {
            // Both ranges have a negative cosine, which puts the shines on the left side.
            const double t = range[0] + (range[1] - range[0]) * i / 20.0;
            cairo_line_to(cr, RingBand::X(t, 0.28), RingBand::Y(t, 0.28));
        }
        Stroke(cr, Palette::White.WithAlpha(alpha), 3.5);
    }
}

}  // namespace

double RingBand::X(double t, double s) { return CenterX + (OuterRx + (InnerRx - OuterRx) * s) * std::cos(t); }
double RingBand::Y(double t, double s) { return CenterY + (OuterRy + (InnerRy - OuterRy) * s) * std::sin(t); }

void RingPainter::Draw(cairo_t* cr, int skinId, RingHalf half) {
    if (half == RingHalf::Whole) {
        // Back goes first so that Front lies on top. The style's overlay therefore runs twice,
        // once under each clip.
        Draw(cr, skinId, RingHalf::Back);
        Draw(cr, skinId, RingHalf::Front);
        return;
    }
    const RingStyle& style = Style(skinId);
    cairo_save(cr);
    ClipToHalf(cr, half);
    // ATOP below tints just what the group already holds; without the group it would darken the
    // background too. Popping the group also brings back the previous operator.
    cairo_push_group(cr);
    if (style.finish == RingFinish::Neon) NeonGlow(cr, style.glow);
    if (style.pattern) DrawBand(cr, style);
    if (style.overlay) style.overlay(cr);
    if (style.pattern) DrawEdges(cr, style);
    if (half == RingHalf::Back) {
        // The far arc sits in the ring's own shade.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        SetColor(cr, Color::Hex(0x10081c, 0.16));
        cairo_paint(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void RingPainter::DrawBand(cairo_t* cr, const RingStyle& style) {
    // Opaque strips into a group first: overlapping strips hide their seams,
    // and a glass ring then fades as one piece.
    cairo_push_group(cr);
    const double step = 2 * Pi / SegmentsAlong;
    for (int i = 0; i < SegmentsAlong; ++i) {
        const double t0 = i * step, t1 = t0 + step;
        for (int j = 0; j < StripsAcross; ++j) {
            const double s0 = double(j) / StripsAcross, s1 = double(j + 1) / StripsAcross;
            const double t = (t0 + t1) / 2, s = (s0 + s1) / 2;
            Color c = style.pattern(t, s).Shade(Lighting(style.finish, t, s));
            c.a = 1;
            // Neighbours overlap by 0.7 of a step along and 0.06 across. For j = 0 the colour is
            // sampled at s = 0.05 while the quad spans 0 to 0.13, the clamp stopping it at the
            // outer edge.
            Quad(cr, t0 - step * 0.35, t1 + step * 0.35, std::fmax(0, s0 - 0.03), std::fmin(1, s1 + 0.03));
            SetColor(cr, c);
            cairo_fill(cr);
        }
    }
    cairo_pop_group_to_source(cr);
    // Keep the strips inside the band's true outline.
    EllipseAt(cr, 0);
    EllipseAt(cr, 1);
    // With both ellipses in one path, even-odd leaves the hole out whichever way they wind. The
    // rule is set before the save, so the restore won't undo it and it is reset by hand.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, style.finish == RingFinish::Glass ? 0.62 : 1.0);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (style.finish != RingFinish::Matte) Specular(cr, style.finish == RingFinish::Neon ? 0.5 : 0.75);
}

// Runs after the band's clip is gone, so each outline can straddle its edge.
void RingPainter::DrawEdges(cairo_t* cr, const RingStyle& style) {
    EllipseAt(cr, 0);
    Stroke(cr, style.outline, OutlineWidth);
    EllipseAt(cr, 1);
    Stroke(cr, style.outline, OutlineWidth * 0.8);
}

}  // namespace Art
