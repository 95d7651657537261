#pragma once
#include <cairo.h>

#include "PrizeKit.h"

namespace Art {

// How a prize skin's fake gives itself away: faces look cross-eyed (drawn by
// the theme through Face), everything else carries a small crack.
enum class FakeTell { CrossEyes, Crack };

struct PrizeTheme {
    const char* name;
    void (*draw)(cairo_t* cr, const PrizeLook& look);
    FakeTell tell;
    double crackX, crackY;  // where a crack shows on the cheapest prize
};

const PrizeTheme& PrizeThemeOf(int prizeSkinId);

// The theme drawers, grouped by the kind of thing they show.
namespace PrizeThemes {
void Toys(cairo_t*, const PrizeLook&);
void Gems(cairo_t*, const PrizeLook&);
void Bottles(cairo_t*, const PrizeLook&);
void Instruments(cairo_t*, const PrizeLook&);
void SportsBalls(cairo_t*, const PrizeLook&);
void PottedPlants(cairo_t*, const PrizeLook&);
void Space(cairo_t*, const PrizeLook&);
void Cups(cairo_t*, const PrizeLook&);
void Hats(cairo_t*, const PrizeLook&);
void Lamps(cairo_t*, const PrizeLook&);
void Fruit(cairo_t*, const PrizeLook&);
void Sweets(cairo_t*, const PrizeLook&);
void Vegetables(cairo_t*, const PrizeLook&);
void Cakes(cairo_t*, const PrizeLook&);
void Animals(cairo_t*, const PrizeLook&);
void Robots(cairo_t*, const PrizeLook&);
void Plush(cairo_t*, const PrizeLook&);
void SeaCreatures(cairo_t*, const PrizeLook&);
void Dinosaurs(cairo_t*, const PrizeLook&);
void Mascots(cairo_t*, const PrizeLook&);
}  // namespace PrizeThemes

}  // namespace Art
