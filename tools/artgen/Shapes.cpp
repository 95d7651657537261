/*
 * Builds Cairo paths and paints them, as the shared drawing vocabulary for the art. The shape
 * functions append a closed sub-path to the context, and the paint functions colour whatever path
 * is current. That path is the state they all share: a Keep fill leaves it in place, while Stroke
 * consumes it, so a fill has to come before its outline. The composite details at the end do both
 * steps themselves and leave the path empty for the next shape.
 */
#include "Shapes.h"

#include <cmath>

namespace Art {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Half the shorter side is the largest radius that fits: 100 x 40 with radius 56 gives 20,
    // which turns the box into a capsule.
    const double r = std::fmin(radius, std::fmin(w, h) / 2);
    // Forgets the current point, as the first arc would otherwise be joined to it by a line. The
    // later arcs rely on that same joining line to draw the straight edges.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The unit circle is stretched by the matrix, then the matrix is restored while the path
    // stays, so a later stroke keeps an even width. Neither radius may be zero, since Cairo
    // rejects such a scale and puts the context in an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the upper tip and alternates tip and notch: 5 points give 10 vertices, 36
        // degrees apart.
        const double angle = rotation - Pi / 2 + i * Pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom tip; the two curves mirror each other and meet in the notch. For size
    // 100 the tip lies 50 below cy and the notch 22.5 above it.
    cairo_move_to(cr, cx, cy + s);
    cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.1, cx - s * 0.8, cy - s * 1.3, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s);
    cairo_close_path(cr);
}

void SetColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void FillKeep(cairo_t* cr, const Color& c) {
    SetColor(cr, c);
    cairo_fill_preserve(cr);
}

void FillVerticalKeep(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    // Drops only the local reference; the context keeps its own while the gradient is its source.
    cairo_pattern_destroy(gradient);
}

void FillRadialKeep(cairo_t* cr, const Color& inner, const Color& outer, double cx, double cy, double radius) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

void Stroke(cairo_t* cr, const Color& c, double width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void FillOutlined(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1, const Color& outline,
                  double width) {
    FillVerticalKeep(cr, top, bottom, y0, y1);
    // Stroked after the fill, so the inner half of the outline covers the fill's edge.
    Stroke(cr, outline, width);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    Ellipse(cr, cx, cy, rx, ry);
    FillVerticalKeep(cr, Palette::White.WithAlpha(alpha), Palette::White.WithAlpha(alpha * 0.15), cy - ry, cy + ry);
    cairo_new_path(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, const Color& c) {
    cairo_new_sub_path(cr);
    // Control points near the centre pull the sides inwards, which leaves four thin points.
    const double s = size, w = size * 0.22;
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + w * 0.3, cy - w, cx + w, cy - w * 0.3, cx + s, cy);
    cairo_curve_to(cr, cx + w, cy + w * 0.3, cx + w * 0.3, cy + w, cx, cy + s);
    cairo_curve_to(cr, cx - w * 0.3, cy + w, cx - w, cy + w * 0.3, cx - s, cy);
    cairo_curve_to(cr, cx - w, cy - w * 0.3, cx - w * 0.3, cy - w, cx, cy - s);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
}

void SoftGlow(cairo_t* cr, double cx, double cy, double radius, const Color& c) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * Pi);
    // Fades to the same colour at alpha 0, so the hue does not shift towards the rim.
    FillRadialKeep(cr, c, c.WithAlpha(0), cx, cy, radius);
    cairo_new_path(cr);
}

void GroundShadow(cairo_t* cr, double cx, double y, double rx) {
    Ellipse(cr, cx, y, rx, rx * 0.09);
    FillKeep(cr, Palette::Shadow);
    cairo_new_path(cr);
}

void Crown(cairo_t* cr, double cx, double baseY, double width, const Color& gem) {
    // For width 100, h is 62: the side tips rise 62, the middle one 69.4, and the valleys lie at
    // 34.1.
    const double w = width / 2, h = width * 0.62;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w, baseY);
    cairo_line_to(cr, cx - w * 1.08, baseY - h);
    cairo_line_to(cr, cx - w * 0.5, baseY - h * 0.55);
    cairo_line_to(cr, cx, baseY - h * 1.12);
    cairo_line_to(cr, cx + w * 0.5, baseY - h * 0.55);
    cairo_line_to(cr, cx + w * 1.08, baseY - h);
    cairo_line_to(cr, cx + w, baseY);
    cairo_close_path(cr);
    FillOutlined(cr, Palette::Gold.Shade(0.3), Palette::GoldDark, baseY - h, baseY, Palette::Ink, width * 0.09);
    cairo_arc(cr, cx, baseY - h * 0.35, width * 0.09, 0, 2 * Pi);
    FillKeep(cr, gem);
    Stroke(cr, Palette::Ink, width * 0.05);
}

}  // namespace Art
