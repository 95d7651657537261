/*
 * Declares the backdrop pieces as free functions that paint directly onto the given cairo context
 * and return nothing. Call them from back to front, since later pieces cover earlier ones. Where a
 * function takes a seed, the same seed and arguments repeat the same picture.
 */
#pragma once
#include <cairo.h>

#include "Color.h"

namespace Art::Scenery {

// Pieces of the scenery seen behind the stalls. They keep to the top and
// bottom of the backdrop and to its sides, so the shelves' middle stays calm.
void Clouds(cairo_t* cr, const Color& c, unsigned seed);
// top is the middle line of the far ridge; the near hills start lower.
void Hills(cairo_t* cr, double top, const Color& near, const Color& far);
void StarField(cairo_t* cr, int count, unsigned seed);
void Moon(cairo_t* cr, double x, double y, double r, const Color& c);
void Sun(cairo_t* cr, double x, double y, double r, const Color& c);
// x and y give the hub, and the legs find the counter themselves.
void FerrisWheel(cairo_t* cr, double x, double y, double r, const Color& c, bool lit);
void Sea(cairo_t* cr, double top, const Color& c);
void PalmLeaves(cairo_t* cr, double x, double y, double size, bool flip);
void Snowfall(cairo_t* cr, int count, unsigned seed);
void PineTrees(cairo_t* cr, double baseY, const Color& c, unsigned seed);
void Lollipop(cairo_t* cr, double x, double baseY, double r, const Color& a, const Color& b);
void Planet(cairo_t* cr, double x, double y, double r, const Color& c, bool ringed);
void JungleLeaves(cairo_t* cr, double x, double y, double size, double angle, const Color& c);
void Vines(cairo_t* cr, unsigned seed);
void Sunburst(cairo_t* cr, double x, double y, const Color& a, const Color& b, int rays);
void Bats(cairo_t* cr, unsigned seed);
// baseY is the foot of the trunk, and flip mirrors the tree about x.
void BareTree(cairo_t* cr, double x, double baseY, double size, const Color& c, bool flip);
void LightRays(cairo_t* cr);
void Bubbles(cairo_t* cr, int count, unsigned seed);
void Seaweed(cairo_t* cr, double x, double baseY, double height, const Color& c);
void Skyline(cairo_t* cr, double baseY, const Color& c, unsigned seed);
void LanternString(cairo_t* cr, double y, double sag, const Color& c, int count);

}  // namespace Art::Scenery
