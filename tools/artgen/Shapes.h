#pragma once
#include <cairo.h>

#include "Color.h"

namespace Art {

inline constexpr double Pi = 3.14159265358979323846;

// Paths (they replace nothing: each call adds a closed sub-path).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void Heart(cairo_t* cr, double cx, double cy, double size);

// Paints of the current path; the *Keep forms leave the path for an outline.
void SetColor(cairo_t* cr, const Color& c);
void FillKeep(cairo_t* cr, const Color& c);
void FillVerticalKeep(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1);
void FillRadialKeep(cairo_t* cr, const Color& inner, const Color& outer, double cx, double cy, double radius);
void Stroke(cairo_t* cr, const Color& c, double width);

// The house look: a vertical gradient fill with the thick dark outline.
void FillOutlined(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1,
                  const Color& outline = Palette::Ink, double width = 5);

// Details reused by every kind of art.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
void Sparkle(cairo_t* cr, double cx, double cy, double size, const Color& c = Palette::White);
void SoftGlow(cairo_t* cr, double cx, double cy, double radius, const Color& c);
void GroundShadow(cairo_t* cr, double cx, double y, double rx);
void Crown(cairo_t* cr, double cx, double baseY, double width, const Color& gem);

}  // namespace Art
