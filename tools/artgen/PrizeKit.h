#pragma once
#include <cairo.h>

#include "Color.h"

namespace Art {

// How one prize picture is drawn: its rank among the skin's normal prizes,
// and whether it is the golden bonus or the fake look-alike.
struct PrizeLook {
    int tier = 0, count = 1;
    bool golden = false, fake = false;

    // Every colour goes through here, so a bonus prize turns to gold as a whole.
    Color Tint(const Color& c) const;
};

// Prize pictures stand on the canvas bottom, centred.
inline constexpr double PrizeBase = 176, PrizeMid = 80, PrizeOutline = 5;

// Fills the current path with a top-lit gradient of the colour and outlines it.
void Paint(cairo_t* cr, const PrizeLook& look, const Color& base, double outline = PrizeOutline);
void PaintFlat(cairo_t* cr, const PrizeLook& look, const Color& c, double outline = PrizeOutline);
// Two eyes and a smile; a fake prize is cross-eyed.
void Face(cairo_t* cr, const PrizeLook& look, double x, double y, double spacing);
void Cheeks(cairo_t* cr, const PrizeLook& look, double x, double y, double spacing);
void Bow(cairo_t* cr, const PrizeLook& look, double x, double y, double size, const Color& c);
void TeddyBear(cairo_t* cr, const PrizeLook& look, const Color& fur, double scale);

}  // namespace Art
