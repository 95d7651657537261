#pragma once
#include <cairo.h>

#include <functional>
#include <string>

#include "Color.h"

namespace Art {

enum class RingHalf { Back, Front, Whole };
enum class RingFinish { Matte, Glossy, Metal, Glass, Neon };

// The ring's band as the ellipse parameter t (0..2pi, front arc for t in 0..pi)
// and the position s across the band (0 outer edge .. 1 inner edge).
struct RingBand {
    static constexpr double CenterX = 110, CenterY = 60;
    static constexpr double OuterRx = 100, OuterRy = 44, InnerRx = 75, InnerRy = 25;
    static double X(double t, double s);
    static double Y(double t, double s);
};

struct RingStyle {
    std::string name;
    std::function<Color(double t, double s)> pattern;  // empty: beads drawn by the overlay only
    RingFinish finish = RingFinish::Glossy;
    Color outline = Palette::Ink;
    std::function<void(cairo_t*)> overlay;  // details on top of the band
    Color glow{};                          // neon only
};

// The 26 ring skins. A ring is seen a little from above: the back half (far
// arc) is drawn behind a prize and the front half (near arc) in front of it;
// both halves share one canvas so they line up when drawn at one place.
class RingPainter {
public:
    static constexpr int Width = 220, Height = 120;
    static constexpr int FirstId = 1, LastId = 26;

    static const RingStyle& Style(int skinId);
    static void Draw(cairo_t* cr, int skinId, RingHalf half);

private:
    static void DrawBand(cairo_t* cr, const RingStyle& style);
    static void DrawEdges(cairo_t* cr, const RingStyle& style);
};

}  // namespace Art
