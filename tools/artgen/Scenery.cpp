/*
 * Paints the separate pieces of a stall's backdrop onto the caller's cairo context, in the
 * coordinates of StallLayout, where y grows downwards. Each function draws at once and keeps
 * nothing afterwards, so the caller's order of calls decides what covers what. Pieces with a seed
 * make their own Scatter, and the order in which they draw numbers from it is part of the picture:
 * an extra draw changes all that follow. FillKeep leaves the path behind, so each shape ends with
 * a Stroke or cairo_new_path before the next begins.
 */
#include "Scenery.h"

#include <array>
#include <cmath>

#include "Scatter.h"
#include "Shapes.h"
#include "StallTheme.h"

namespace Art::Scenery {

namespace {
using L = StallLayout;
}

void Clouds(cairo_t* cr, const Color& c, unsigned seed) {
    Scatter scatter(seed);
    const double spots[][2] = {{290, 790}, {1150, 860}, {60, 1200}, {1390, 1350}};
    for (const auto& spot : spots) {
        // The places are fixed; the seed changes just the size, with one number per cloud in the
        // order of the list.
        const double x = spot[0], y = spot[1], s = scatter.Range(0.8, 1.2);
        cairo_new_path(cr);
        // The three ellipses form one path and are filled together, so a see-through colour
        // doesn't get denser where they overlap.
        Ellipse(cr, x, y, 120 * s, 46 * s);
        Ellipse(cr, x - 60 * s, y - 20 * s, 60 * s, 50 * s);
        Ellipse(cr, x + 40 * s, y - 36 * s, 70 * s, 60 * s);
        FillKeep(cr, c);
        cairo_new_path(cr);
    }
}

void Hills(cairo_t* cr, double top, const Color& near, const Color& far) {
    cairo_move_to(cr, 0, L::CounterTop);
    // The far ridge swings 60 above and below top. It is drawn first so that the near hills can
    // cover its foot.
    for (double x = 0; x <= L::Width; x += 20) cairo_line_to(cr, x, top + 60 * std::sin(x / 260 + 1.1));
    cairo_line_to(cr, L::Width, L::CounterTop);
    cairo_close_path(cr);
    FillKeep(cr, far);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, L::CounterTop);
    // The near ridge runs from top + 80 to top + 180. Its different wavelength and phase keep the
    // two ridges from running in parallel.
    for (double x = 0; x <= L::Width; x += 20) cairo_line_to(cr, x, top + 130 + 50 * std::sin(x / 190 - 0.6));
    cairo_line_to(cr, L::Width, L::CounterTop);
    cairo_close_path(cr);
    FillKeep(cr, near);
    cairo_new_path(cr);
}

void StarField(cairo_t* cr, int count, unsigned seed) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        // Each star uses three numbers: x, y, then size. A larger count therefore adds stars
        // without moving the earlier ones.
        const double x = scatter.Range(0, L::Width), y = scatter.Range(L::AwningBottom - 40, 1900);
        const double size = scatter.Next() < 0.15 ? 9 : 4;
        // Fewer and smaller stars in the shelves' middle.
        const bool middle = x > 330 && x < 1110 && y > 800 && y < 1750;
        Sparkle(cr, x, y, middle ? size * 0.6 : size, Palette::White.WithAlpha(middle ? 0.45 : 0.9));
    }
}

void Moon(cairo_t* cr, double x, double y, double r, const Color& c) {
    // The glow goes first so that the disc covers its centre.
    SoftGlow(cr, x, y, r * 2.2, c.WithAlpha(0.35));
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    FillKeep(cr, c);
    cairo_new_path(cr);
    // Each crater is an x offset, a y offset and a radius, as parts of r. With r = 100 the first
    // lies 30 left and 20 up with radius 20. All three fit inside the disc.
    for (const auto& crater : {std::array<double, 3>{-0.3, -0.2, 0.2}, {0.35, 0.25, 0.15}, {-0.1, 0.45, 0.1}}) {
        cairo_arc(cr, x + crater[0] * r, y + crater[1] * r, crater[2] * r, 0, 2 * Pi);
        FillKeep(cr, c.Shade(-0.12));
        cairo_new_path(cr);
    }
}

void Sun(cairo_t* cr, double x, double y, double r, const Color& c) {
    SoftGlow(cr, x, y, r * 2.4, c.WithAlpha(0.4));
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    FillKeep(cr, c);
    cairo_new_path(cr);
}

void FerrisWheel(cairo_t* cr, double x, double y, double r, const Color& c, bool lit) {
    // The two legs meet at the hub (x, y) and always reach down to the counter, whatever the
    // height of the wheel.
    cairo_move_to(cr, x - r * 0.6, L::CounterTop);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + r * 0.6, L::CounterTop);
    Stroke(cr, c, 14);
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    Stroke(cr, c, 10);
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        Stroke(cr, c, 4);
        const double gx = x + r * std::cos(a), gy = y + r * std::sin(a);
        if (lit) SoftGlow(cr, gx, gy, 26, Color::Hex(0xfff0a0, 0.7));
        // The cabin hangs from the end of its spoke: centred sideways, with its top at the rim. It
        // is not turned with the spoke, so it stays upright.
        RoundedRect(cr, gx - 16, gy, 32, 26, 8);
        FillKeep(cr, lit ? Color::Hex(0xffe27a) : c);
        cairo_new_path(cr);
    }
}

void Sea(cairo_t* cr, double top, const Color& c) {
    cairo_rectangle(cr, 0, top, L::Width, L::CounterTop - top);
    FillVerticalKeep(cr, c.Shade(0.25), c.Shade(-0.2), top, L::CounterTop);
    cairo_new_path(cr);
    for (double y = top + 40; y < L::CounterTop; y += 90) {
        // Shifts each row so the waves don't line up in columns: y = 1000 starts at 220, and the
        // next row, y = 1090, at 43.
        for (double x = std::fmod(y * 0.7, 240); x < L::Width; x += 240) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 20, y - 14, x + 40, y - 14, x + 60, y);
            Stroke(cr, Palette::White.WithAlpha(0.5), 5);
        }
    }
}

void PalmLeaves(cairo_t* cr, double x, double y, double size, bool flip) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Comes after the translate, so the leaves mirror about x and not about the canvas edge.
    if (flip) cairo_scale(cr, -1, 1);
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        // Fans the five leaves from -0.3 to 1.38 radians, from slightly above level to almost
        // straight down. The inner save and restore keep these turns from adding up.
        cairo_rotate(cr, -0.3 + i * 0.42);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, size * 0.3, -size * 0.25, size * 0.75, -size * 0.15, size, size * 0.15);
        cairo_curve_to(cr, size * 0.7, size * 0.05, size * 0.3, size * 0.1, 0, 0);
        FillVerticalKeep(cr, Color::Hex(0x5fd06a), Color::Hex(0x1f8a44), -size * 0.25, size * 0.15);
        Stroke(cr, Color::Hex(0x0f4a2a), 5);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void Snowfall(cairo_t* cr, int count, unsigned seed) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const double x = scatter.Range(0, L::Width), y = scatter.Range(L::AwningBottom, L::CounterTop);
        const double r = scatter.Range(4, 10);
        cairo_arc(cr, x, y, r, 0, 2 * Pi);
        FillKeep(cr, Palette::White.WithAlpha(0.8));
        cairo_new_path(cr);
    }
}

void PineTrees(cairo_t* cr, double baseY, const Color& c, unsigned seed) {
    Scatter scatter(seed);
    for (const double x : {60.0, 300.0, 1140.0, 1390.0, 700.0}) {
        const double h = scatter.Range(220, 320);
        for (int tier = 0; tier < 3; ++tier) {
            // Tiers go from the top down, each wider and overlapping the one before. With h = 300
            // the first has its tip 300 above baseY and half-width 75; the last has its tip at
            // 150, half-width 135, and ends 30 above baseY.
            const double top = baseY - h + tier * h * 0.25, w = h * (0.25 + tier * 0.1);
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + w, top + h * 0.4);
            cairo_line_to(cr, x - w, top + h * 0.4);
            cairo_close_path(cr);
            FillKeep(cr, c);
            cairo_new_path(cr);
            cairo_move_to(cr, x, top);
            // The snow is half as wide and half as high as its tier, so its sides follow the
            // tier's slopes exactly.
            cairo_line_to(cr, x + w * 0.5, top + h * 0.2);
            cairo_line_to(cr, x - w * 0.5, top + h * 0.2);
            cairo_close_path(cr);
            FillKeep(cr, Palette::White.WithAlpha(0.85));
            cairo_new_path(cr);
        }
    }
}

void Lollipop(cairo_t* cr, double x, double baseY, double r, const Color& a, const Color& b) {
    cairo_rectangle(cr, x - 8, baseY - r * 2.6, 16, r * 2.6);
    FillKeep(cr, Palette::White);
    Stroke(cr, Palette::Ink.WithAlpha(0.6), 4);
    // The disc is centred on the top end of the stick, which is why the stick is drawn first.
    const double cy = baseY - r * 2.6;
    cairo_arc(cr, x, cy, r, 0, 2 * Pi);
    FillKeep(cr, a);
    Stroke(cr, Palette::Ink.WithAlpha(0.6), 5);
    cairo_save(cr);
    cairo_arc(cr, x, cy, r, 0, 2 * Pi);
    // Keeps the wide spiral line inside the disc. The restore below lifts the clip again.
    cairo_clip(cr);
    cairo_move_to(cr, x, cy);
    // Five turns grow outwards from the centre. t ends near 31.4, so dividing by 31 carries the
    // line just past the rim, where the clip cuts it.
    for (double t = 0; t < 5 * 2 * Pi; t += 0.2) cairo_line_to(cr, x + r * t / 31 * std::cos(t), cy + r * t / 31 * std::sin(t));
    Stroke(cr, b, r * 0.14);
    cairo_restore(cr);
}

void Planet(cairo_t* cr, double x, double y, double r, const Color& c, bool ringed) {
    if (ringed) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.35);
        // The whole ring goes down first; the planet then hides its middle, and the block at the
        // end redraws the near half on top. Tilt, size and line width must match in both places.
        Ellipse(cr, 0, 0, r * 1.9, r * 0.45);
        Stroke(cr, c.Shade(0.4), r * 0.16);
        cairo_restore(cr);
    }
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    FillRadialKeep(cr, c.Shade(0.35), c.Shade(-0.35), x - r * 0.4, y - r * 0.4, r * 1.6);
    cairo_new_path(cr);
    if (ringed) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.35);
        // The half disc below the ring's long axis, in tilted coordinates. Its radius of 2 r must
        // clear the ring's outer edge, at 1.9 r plus half the line width, 1.98 r.
        cairo_arc(cr, 0, 0, r * 2, 0, Pi);
        cairo_clip(cr);
        Ellipse(cr, 0, 0, r * 1.9, r * 0.45);
        Stroke(cr, c.Shade(0.4), r * 0.16);
        cairo_restore(cr);
    }
}

void JungleLeaves(cairo_t* cr, double x, double y, double size, double angle, const Color& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The stem is at (x, y) and the tip lies size away in the direction of angle, in radians. The
    // gradient turns with the leaf.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, size * 0.2, -size * 0.45, size * 0.8, -size * 0.4, size, 0);
    cairo_curve_to(cr, size * 0.8, size * 0.4, size * 0.2, size * 0.45, 0, 0);
    FillVerticalKeep(cr, c.Shade(0.2), c.Shade(-0.2), -size * 0.4, size * 0.4);
    Stroke(cr, c.Shade(-0.6), 5);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, size * 0.9, 0);
    Stroke(cr, c.Shade(-0.5), 4);
    cairo_restore(cr);
}

void Vines(cairo_t* cr, unsigned seed) {
    Scatter scatter(seed);
    for (const double x : {290.0, 420.0, 1030.0, 1150.0}) {
        const double length = scatter.Range(180, 380);
        cairo_move_to(cr, x, L::AwningBottom - 60);
        cairo_curve_to(cr, x + 30, L::AwningBottom + length * 0.3, x - 30, L::AwningBottom + length * 0.6, x,
                       L::AwningBottom + length);
        Stroke(cr, Color::Hex(0x2f7a2a), 8);
        for (double t = 0.2; t <= 1.0; t += 0.2) {
            // The vine starts 60 above the awning's lower edge, hence the extra 60. With length
            // 240 the first leaf is level with that edge, and t = 1 gives the vine's end.
            const double ly = L::AwningBottom - 60 + (length + 60) * t;
            JungleLeaves(cr, x, ly, 46, t * 7, Color::Hex(0x4cbf4a));
        }
    }
}

void Sunburst(cairo_t* cr, double x, double y, const Color& a, const Color& b, int rays) {
    // Covers the whole canvas, so this piece has to come before anything that should stay visible.
    cairo_rectangle(cr, 0, 0, L::Width, L::Height);
    FillKeep(cr, a);
    cairo_new_path(cr);
    // Every second wedge gets colour b, and a shows between them. Use an even number of rays: with
    // an odd one the last wedge touches the first.
    for (int i = 0; i < rays; i += 2) {
        const double a0 = 2 * Pi * i / rays, a1 = 2 * Pi * (i + 1) / rays;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 4000 * std::cos(a0), y + 4000 * std::sin(a0));
        cairo_line_to(cr, x + 4000 * std::cos(a1), y + 4000 * std::sin(a1));
        cairo_close_path(cr);
    }
    FillKeep(cr, b);
    cairo_new_path(cr);
}

void Bats(cairo_t* cr, unsigned seed) {
    Scatter scatter(seed);
    const double spots[][2] = {{330, 780}, {1120, 900}, {250, 1300}, {1230, 1450}, {980, 740}};
    for (const auto& spot : spots) {
        const double x = spot[0], y = spot[1], s = scatter.Range(0.7, 1.1);
        cairo_move_to(cr, x, y);
        // The outline runs along the left wing's upper edge to its tip, back below the body and
        // out along the right wing. The right half mirrors the left, so change both together.
        cairo_curve_to(cr, x - 20 * s, y - 30 * s, x - 50 * s, y - 20 * s, x - 70 * s, y - 30 * s);
        cairo_curve_to(cr, x - 60 * s, y - 5 * s, x - 40 * s, y + 5 * s, x - 30 * s, y + 2 * s);
        cairo_curve_to(cr, x - 20 * s, y + 10 * s, x - 10 * s, y + 10 * s, x, y + 14 * s);
        cairo_curve_to(cr, x + 10 * s, y + 10 * s, x + 20 * s, y + 10 * s, x + 30 * s, y + 2 * s);
        cairo_curve_to(cr, x + 40 * s, y + 5 * s, x + 60 * s, y - 5 * s, x + 70 * s, y - 30 * s);
        cairo_curve_to(cr, x + 50 * s, y - 20 * s, x + 20 * s, y - 30 * s, x, y);
        FillKeep(cr, Color::Hex(0x1a0f2a));
        cairo_new_path(cr);
    }
}

void BareTree(cairo_t* cr, double x, double baseY, double size, const Color& c, bool flip) {
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    if (flip) cairo_scale(cr, -1, 1);
    cairo_move_to(cr, -size * 0.12, 0);
    cairo_curve_to(cr, -size * 0.05, -size * 0.4, -size * 0.1, -size * 0.6, size * 0.1, -size);
    cairo_curve_to(cr, size * 0.05, -size * 0.6, size * 0.12, -size * 0.4, size * 0.14, 0);
    cairo_close_path(cr);
    FillKeep(cr, c);
    cairo_new_path(cr);
    // Each row holds a start x, start y, end x and end y as parts of size, with y negative upwards
    // from the tree's foot.
    const double branches[][4] = {{0.0, -0.55, 0.45, -0.8}, {0.02, -0.7, -0.35, -0.95}, {0.05, -0.4, -0.4, -0.55}};
    for (const auto& b : branches) {
        cairo_move_to(cr, b[0] * size, b[1] * size);
        // The control points make a branch leave the trunk sideways and finish pointing straight
        // up.
        cairo_curve_to(cr, (b[0] + b[2]) * 0.5 * size, b[1] * size, b[2] * size, (b[1] + b[3]) * 0.5 * size, b[2] * size,
                       b[3] * size);
        Stroke(cr, c, size * 0.04);
    }
    cairo_restore(cr);
}

void LightRays(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        const double x = 200 + i * 260;
        cairo_move_to(cr, x - 40, L::AwningBottom);
        // A ray is 100 wide at the awning and 200 at the counter, leaning right, and fades to
        // nothing on the way down.
        cairo_line_to(cr, x + 60, L::AwningBottom);
        cairo_line_to(cr, x + 260, L::CounterTop);
        cairo_line_to(cr, x + 60, L::CounterTop);
        cairo_close_path(cr);
        FillVerticalKeep(cr, Palette::White.WithAlpha(0.16), Palette::White.WithAlpha(0), L::AwningBottom,
                         L::CounterTop);
        cairo_new_path(cr);
    }
}

void Bubbles(cairo_t* cr, int count, unsigned seed) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        double x = scatter.Range(0, L::Width);
        if (x > 380 && x < 1060) x = x < 720 ? x - 300 : x + 300;  // keep the middle clear
        const double y = scatter.Range(L::AwningBottom, L::CounterTop), r = scatter.Range(8, 24);
        cairo_arc(cr, x, y, r, 0, 2 * Pi);
        FillKeep(cr, Palette::White.WithAlpha(0.12));
        Stroke(cr, Palette::White.WithAlpha(0.6), 3);
        Gloss(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.2, 0.8);
    }
}

void Seaweed(cairo_t* cr, double x, double baseY, double height, const Color& c) {
    cairo_move_to(cr, x - 18, baseY);
    // Goes up the left edge, and the next loop comes down the right one. Both use the same sine,
    // so the blade bends as a whole while its width shrinks from 36 to a point.
    for (double t = 0; t <= 1.0; t += 0.05) cairo_line_to(cr, x - 18 * (1 - t) + 30 * std::sin(t * 9), baseY - height * t);
    for (double t = 1.0; t >= 0; t -= 0.05) cairo_line_to(cr, x + 18 * (1 - t) + 30 * std::sin(t * 9), baseY - height * t);
    cairo_close_path(cr);
    FillKeep(cr, c);
    Stroke(cr, c.Shade(-0.45), 5);
}

void Skyline(cairo_t* cr, double baseY, const Color& c, unsigned seed) {
    Scatter scatter(seed);
    cairo_move_to(cr, 0, L::CounterTop);
    // The loop moves on by each building's width, at least 60, so it always ends. Neighbours share
    // an x, which makes the wall between two roof heights vertical. The last building may run past
    // the right edge.
    for (double x = 0; x < L::Width;) {
        const double w = scatter.Range(60, 140), h = scatter.Range(60, 240);
        cairo_line_to(cr, x, baseY - h);
        cairo_line_to(cr, x + w, baseY - h);
        x += w;
    }
    cairo_line_to(cr, L::Width, L::CounterTop);
    cairo_close_path(cr);
    FillKeep(cr, c);
    cairo_new_path(cr);
}

void LanternString(cairo_t* cr, double y, double sag, const Color& c, int count) {
    // A parabola that is 0 at both ends and reaches the full sag in the middle: 4 * 0.5 * 0.5 = 1.
    const auto at = [&](double t) { return y + sag * 4 * t * (1 - t); };
    cairo_move_to(cr, 0, y);
    for (double t = 0; t <= 1.0; t += 0.02) cairo_line_to(cr, t * L::Width, at(t));
    Stroke(cr, Color::Hex(0x2a1a10), 4);
    // Skips both ends of the cord, so a count of 6 hangs five lanterns and a count of 1 none.
    for (int i = 1; i < count; ++i) {
        const double t = double(i) / count, x = t * L::Width, ly = at(t) + 50;
        SoftGlow(cr, x, ly, 90, c.Shade(0.5).WithAlpha(0.45));
        Ellipse(cr, x, ly, 40, 48);
        FillRadialKeep(cr, c.Shade(0.5), c, x - 10, ly - 10, 60);
        Stroke(cr, Palette::Ink, 5);
        for (const double dx : {-16.0, 0.0, 16.0}) {
            cairo_move_to(cr, x + dx, ly - 46);
            cairo_curve_to(cr, x + dx * 1.9, ly - 20, x + dx * 1.9, ly + 20, x + dx, ly + 46);
            Stroke(cr, Palette::Ink.WithAlpha(0.35), 3);
        }
        // The caps come last to cover the ends of the ribs. The upper one starts exactly at the
        // cord, 50 above the lantern's centre.
        for (const double dy : {-50.0, 44.0}) {
            cairo_rectangle(cr, x - 20, ly + dy, 40, 8);
            FillKeep(cr, Color::Hex(0x2a1a10));
            cairo_new_path(cr);
        }
    }
}

}  // namespace Art::Scenery
