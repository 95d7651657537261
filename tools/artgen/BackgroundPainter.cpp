/*
 * Paints the fairground stall behind the game, the layer of posts and curtains that goes over the
 * prizes, and the shelf planks, all with cairo and in the colours and shapes of the theme found by
 * background id. The stall is built from back to front by one method per part, and the front layer
 * reuses those same methods to cut its pieces out of the finished picture, so a change to a part
 * reaches both. Planks are painted apart from the stall, with details chosen by the theme's lane
 * kind. StallLayout holds the measures the stall's parts share.
 */
#include "BackgroundPainter.h"

#include <cmath>

#include "Shapes.h"
#include "StallTheme.h"

namespace Art {

namespace {

using L = StallLayout;
constexpr double Outline = 6;
// Awning stripes, counter panels, valance stars and bulbs are all spaced by this width, which
// keeps them lined up with one another.
constexpr double ScallopWidth = L::Width / L::Scallops;

// The alpha is the strength of the shade: none on the front shelf, 10% on the middle one and 20%
// on the back one. DrawLane lays it over the finished plank.
Color LaneShade(LaneHeight height) {
    // Farther shelves sit a little deeper in the stall's shade.
    switch (height) {
        case LaneHeight::Low: return Color::Hex(0x000000, 0);
        case LaneHeight::Middle: return Color::Hex(0x140a28, 0.10);
        case LaneHeight::High: return Color::Hex(0x140a28, 0.20);
    }
    return {};
}

// Draws the pattern of one plank, whose top board reaches from y 0 to topH and whose front face
// goes from there to h. Lines are a darkened front colour, so they suit whatever theme is used.
// The loops work from topH and h, so the same code serves all three plank heights.
void LaneDetails(cairo_t* cr, const LaneLook& look, double h, double topH) {
    const double w = BackgroundPainter::LaneWidth;
    const Color line = look.front.Shade(-0.35);
    switch (look.kind) {
        case LaneKind::Wood:
            // A 110 px plank has topH 24 and gets grain at y 38, 54, 70 and 86; an 84 px one has
            // topH 18 and gets three lines, at 32, 48 and 64. Adding y to the sine's angle shifts
            // each wave against the others, so the lines don't run parallel.
            for (double y = topH + 14; y < h - 10; y += 16) {
                cairo_move_to(cr, 0, y);
                for (double x = 0; x <= w; x += 60) cairo_line_to(cr, x, y + 2.5 * std::sin(x * 0.013 + y));
                Stroke(cr, line.WithAlpha(0.35), 2);
            }
            for (double x = 240; x < w; x += 480) {
                cairo_move_to(cr, x, topH);
                cairo_line_to(cr, x, h);
                Stroke(cr, line, 3);
            }
            // Nails at 120, 360, 600 and so on fall 120 px to either side of the seams at 240, 720
            // and onwards, never on one.
            for (double x = 120; x < w; x += 240) {
                cairo_arc(cr, x, (topH + h) / 2, 5, 0, 2 * Pi);
                FillKeep(cr, look.accent);
                Stroke(cr, line, 2);
            }
            break;
        case LaneKind::Bamboo:
            for (double x = 90; x < w; x += 180) {
                // The extra 2 px of height make up for the start 2 px above the edge, so the joint
                // still ends at the plank's bottom.
                RoundedRect(cr, x - 6, topH - 2, 12, h - topH + 2, 4);
                FillKeep(cr, look.accent);
                Stroke(cr, line, 3);
            }
            cairo_move_to(cr, 0, topH + (h - topH) * 0.3);
            cairo_line_to(cr, w, topH + (h - topH) * 0.3);
            Stroke(cr, Palette::White.WithAlpha(0.35), 6);
            break;
        case LaneKind::Metal:
            cairo_move_to(cr, 0, topH + 10);
            cairo_line_to(cr, w, topH + 10);
            Stroke(cr, Palette::White.WithAlpha(0.45), 4);
            for (double x = 60; x < w; x += 120) {
                cairo_arc(cr, x, (topH + h) / 2 + 4, 6, 0, 2 * Pi);
                // The bright centre sits 2 px left of and above the rivet's own, so the light
                // seems to come from the upper left.
                FillRadialKeep(cr, look.accent.Shade(0.6), look.accent.Shade(-0.3), x - 2, (topH + h) / 2 + 2, 8);
                Stroke(cr, line, 2);
            }
            break;
        case LaneKind::Chocolate:
            for (double x = 0; x < w; x += 120) {
                // Pieces 104 px wide at a spacing of 120 leave 8 px on either side, a groove of 16
                // px between neighbours.
                RoundedRect(cr, x + 8, topH + 8, 104, h - topH - 18, 8);
                FillVerticalKeep(cr, look.front.Shade(0.12), look.front.Shade(-0.15), topH, h);
                Stroke(cr, line, 2.5);
            }
            cairo_move_to(cr, 0, 0);
            // The icing covers the top board and hangs 6 px over the edge. In the first 40 px of
            // every 160 half a sine wave adds a drip up to 16 px deep: at x 20 on a plank with
            // topH 24 the edge lies at 24 + 6 + 16 = 46, and from x 40 to 160 at 30.
            for (double x = 0; x <= w; x += 10)
                cairo_line_to(cr, x, topH + 6 + (std::fmod(x, 160) < 40 ? 16 * std::sin(std::fmod(x, 160) / 40 * Pi) : 0));
            cairo_line_to(cr, w, 0);
            cairo_close_path(cr);
            FillKeep(cr, look.accent);
            Stroke(cr, look.accent.Shade(-0.4), 3);
            break;
        case LaneKind::Stone:
            for (int row = 0; row < 2; ++row) {
                const double y0 = topH + row * (h - topH) / 2, y1 = topH + (row + 1) * (h - topH) / 2;
                cairo_move_to(cr, 0, y1);
                cairo_line_to(cr, w, y1);
                Stroke(cr, line, 2.5);
                // The lower row starts half a block in, so its upright joints fall between those
                // of the upper row as in a laid wall.
                for (double x = row ? 90 : 0; x < w; x += 180) {
                    cairo_move_to(cr, x, y0);
                    cairo_line_to(cr, x, y1);
                    Stroke(cr, line, 2.5);
                }
            }
            break;
        case LaneKind::Lacquer:
            cairo_move_to(cr, 0, topH + 10);
            cairo_line_to(cr, w, topH + 10);
            // A second line in the same path: one stroke draws both trims.
            cairo_move_to(cr, 0, h - 14);
            cairo_line_to(cr, w, h - 14);
            Stroke(cr, look.accent, 5);
            for (double x = 90; x < w; x += 180) {
                Ellipse(cr, x, (topH + h) / 2 - 2, 10, 10);
                FillKeep(cr, look.accent);
                Stroke(cr, line, 2);
            }
            break;
    }
}

// Lies over the whole top board and hangs down the front, with a drip up to 14 px deep in the
// first 50 px of every 200 and a slight ripple all along. At x 24 the edge is about 4 + 14 + 2.8 =
// 20.8 px below topH. It is drawn after the lane's details, so it covers those under it.
void SnowCap(cairo_t* cr, double topH) {
    cairo_move_to(cr, 0, 0);
    for (double x = 0; x <= BackgroundPainter::LaneWidth; x += 8) {
        const double drip = std::fmod(x, 200) < 50 ? 14 * std::sin(std::fmod(x, 200) / 50 * Pi) : 0;
        cairo_line_to(cr, x, topH + 4 + drip + 3 * std::sin(x * 0.05));
    }
    cairo_line_to(cr, BackgroundPainter::LaneWidth, 0);
    cairo_close_path(cr);
    FillVerticalKeep(cr, Palette::White, Color::Hex(0xd8ecff), 0, topH + 18);
    Stroke(cr, Color::Hex(0x6f8fb8), 3);
}

void FrontBulbs(cairo_t* cr, double topH, double h) {
    for (double x = 60; x < BackgroundPainter::LaneWidth; x += 120) {
        const double y = (topH + h) / 2 + 2;
        // The glow goes first, so that the bulb and its outline stay crisp on top of it.
        SoftGlow(cr, x, y, 22, Color::Hex(0xfff1a8, 0.6));
        cairo_arc(cr, x, y, 8, 0, 2 * Pi);
        FillKeep(cr, Color::Hex(0xfff6c8));
        Stroke(cr, Color::Hex(0x8a5a00), 2);
    }
}

}  // namespace

// The one source of plank heights, used for drawing and for the written catalogue. A value outside
// the enum gives 0.
int BackgroundPainter::LanePixelHeight(LaneHeight height) {
    switch (height) {
        case LaneHeight::Low: return 110;
        case LaneHeight::Middle: return 96;
        case LaneHeight::High: return 84;
    }
    return 0;
}

// These words match the endings of the lane file names in the catalogue, such as _low.png; a value
// outside the enum gives an empty string.
const char* BackgroundPainter::LaneName(LaneHeight height) {
    switch (height) {
        case LaneHeight::Low: return "low";
        case LaneHeight::Middle: return "middle";
        case LaneHeight::High: return "high";
    }
    return "";
}

// Each part paints over those before it, so the order is the stacking: the counter covers the feet
// of the posts, the awning goes over posts and curtains, and the bulbs hang in front of the
// awning. The theme's decor is optional and comes on top of everything.
void BackgroundPainter::Draw(cairo_t* cr, int backgroundId) {
    DrawSky(cr, backgroundId);
    DrawPosts(cr, backgroundId);
    DrawCounter(cr, backgroundId);
    DrawDrapes(cr, backgroundId);
    DrawAwning(cr, backgroundId);
    DrawBulbs(cr, backgroundId);
    if (const auto& decor = ThemeOf(backgroundId).decor) decor(cr);
}

// Draws the whole stall off screen and lets it through only where a mask has paint. The colours
// thus come from the finished picture, with bulbs and decor that lie over a post included, and the
// mask gives nothing but its alpha.
void BackgroundPainter::DrawFront(cairo_t* cr, int backgroundId) {
    cairo_push_group(cr);
    Draw(cr, backgroundId);
    cairo_pattern_t* whole = cairo_pop_group(cr);
    // The mask: posts and curtains less what the awning and the counter cover of them.
    cairo_push_group(cr);
    DrawPosts(cr, backgroundId);
    DrawDrapes(cr, backgroundId);
    // From here on painting erases: each shape takes away from the mask by its own alpha, whatever
    // its colour. The operator is set inside the group, and popping the group brings back the
    // state saved when it was pushed, so the final mask call paints normally.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    DrawCounter(cr, backgroundId);
    DrawAwning(cr, backgroundId);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source(cr, whole);
    cairo_mask(cr, mask);
    // Popping a group hands its pattern to the caller, who has to release it; the context holds
    // its own reference to the one set as source.
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(whole);
}

void BackgroundPainter::DrawSky(cairo_t* cr, int backgroundId) {
    const StallTheme& theme = ThemeOf(backgroundId);
    cairo_rectangle(cr, 0, 0, L::Width, L::Height);
    // The gradient's ends are the awning and the counter rather than the canvas edges, so the full
    // change of colour falls in the open part of the stall.
    FillVerticalKeep(cr, theme.skyTop, theme.skyBottom, L::AwningBottom, L::CounterTop);
    // Drops the sky's rectangle, so that it can't become part of the first shape the scenery
    // draws.
    cairo_new_path(cr);
    if (theme.scenery) theme.scenery(cr);
}

// Also called for the mask in DrawFront, so whatever is painted here becomes part of the front
// layer.
void BackgroundPainter::DrawPosts(cairo_t* cr, int backgroundId) {
    const StallTheme& theme = ThemeOf(backgroundId);
    for (const double x : {L::PostLeft, L::PostRight}) {
        // Reaches from 120 px above the awning's bottom line to 20 px below the counter's top, so
        // the counter, drawn later, hides the foot.
        cairo_rectangle(cr, x, L::AwningBottom - 120, L::PostWidth, L::CounterTop - L::AwningBottom + 140);
        // The gradient is set out from each post's own left side, so both posts are lit from the
        // left.
        cairo_pattern_t* gradient = cairo_pattern_create_linear(x, 0, x + L::PostWidth, 0);
        const Color light = theme.frame.Shade(0.3), dark = theme.frame.Shade(-0.3);
        cairo_pattern_add_color_stop_rgb(gradient, 0, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(gradient, 0.35, theme.frame.r, theme.frame.g, theme.frame.b);
        cairo_pattern_add_color_stop_rgb(gradient, 1, dark.r, dark.g, dark.b);
        cairo_set_source(cr, gradient);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(gradient);
        Stroke(cr, Palette::Ink, Outline);
        // Painted bands spiral down the post like a barber's pole.
        cairo_save(cr);
        // The bands run past the post's ends, so they are clipped to its rectangle; the save and
        // restore around them keep the clip from touching later drawing.
        cairo_rectangle(cr, x, L::AwningBottom - 120, L::PostWidth, L::CounterTop - L::AwningBottom + 140);
        cairo_clip(cr);
        for (double y = L::AwningBottom - 160; y < L::CounterTop; y += 150) {
            // Each band is 40 px thick and drops 60 px from the left side to the right, and the
            // next one follows 150 px further down.
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + L::PostWidth, y + 60);
            cairo_line_to(cr, x + L::PostWidth, y + 100);
            cairo_line_to(cr, x, y + 40);
            cairo_close_path(cr);
            FillKeep(cr, theme.awningB.WithAlpha(0.85));
            Stroke(cr, Palette::Ink.WithAlpha(0.5), 3);
        }
        cairo_restore(cr);
    }
}

void BackgroundPainter::DrawAwning(cairo_t* cr, int backgroundId) {
    const StallTheme& theme = ThemeOf(backgroundId);
    const double r = ScallopWidth / 2, joint = L::AwningBottom - r;
    // Adds one stripe of the awning to the path without painting it, so the shadow and the cloth
    // share an outline. The offset dy moves the lower edge only; the top stays at -10, off the
    // canvas.
    const auto scallop = [&](int i, double dy) {
        const double x = i * ScallopWidth;
        cairo_move_to(cr, x, -10);
        cairo_line_to(cr, x + ScallopWidth, -10);
        cairo_line_to(cr, x + ScallopWidth, joint + dy);
        cairo_arc_negative(cr, x + r, joint + dy, r, 0, Pi);
        cairo_close_path(cr);
    };
    // The awning's shadow on the scenery makes the stall stand out of it.
    for (int i = 0; i < L::Scallops; ++i) scallop(i, 26);
    SetColor(cr, Color::Hex(0x120826, 0.22));
    // All stripes are filled as a single path, so the translucent shadow can't darken twice where
    // two of them meet.
    cairo_fill(cr);
    for (int i = 0; i < L::Scallops; ++i) {
        scallop(i, 0);
        const Color c = i % 2 ? theme.awningB : theme.awningA;
        FillVerticalKeep(cr, c.Shade(-0.12), c.Shade(0.06), 120, L::AwningBottom);
        Stroke(cr, Palette::Ink, Outline);
        cairo_move_to(cr, i * ScallopWidth + r, 150);
        cairo_line_to(cr, i * ScallopWidth + r, joint - 10);
        Stroke(cr, Palette::Ink.WithAlpha(0.12), 8);
    }
    // The valance board along the top.
    cairo_rectangle(cr, -10, -10, L::Width + 20, 140);
    FillOutlined(cr, theme.frame.Shade(0.25), theme.frame.Shade(-0.2), 0, 130, Palette::Ink, Outline);
    for (double x = ScallopWidth / 2; x < L::Width; x += ScallopWidth) {
        Star(cr, x, 70, 22, 10, 5);
        FillKeep(cr, Palette::Gold);
        Stroke(cr, Palette::Ink, 3);
    }
}

void BackgroundPainter::DrawDrapes(cairo_t* cr, int backgroundId) {
    // Curtains tied back at the stall's sides frame the shelves without
    // reaching into the middle.
    const StallTheme& theme = ThemeOf(backgroundId);
    for (const double side : {-1.0, 1.0}) {
        // Each curtain hangs from the side of its post that faces the middle: the right side of
        // the left post, the left side of the right one.
        const double edge = side < 0 ? L::PostLeft + L::PostWidth : L::PostRight;
        // Points towards the middle, 1 for the left curtain and -1 for the right, so one set of
        // offsets draws both as mirror images.
        const double in = -side;
        cairo_move_to(cr, edge, L::AwningBottom - 80);
        cairo_line_to(cr, edge + in * 190, L::AwningBottom - 80);
        // The curtain narrows from 190 px at the top to 40 px at y 1000, where it is tied, and
        // flares again to 70 px at y 1160.
        cairo_curve_to(cr, edge + in * 150, L::AwningBottom + 160, edge + in * 60, 900, edge + in * 40, 1000);
        cairo_curve_to(cr, edge + in * 70, 1060, edge + in * 90, 1120, edge + in * 70, 1160);
        cairo_line_to(cr, edge, 1160);
        cairo_close_path(cr);
        FillOutlined(cr, theme.awningA.Shade(0.05), theme.awningA.Shade(-0.3), L::AwningBottom, 1160, Palette::Ink,
                     Outline);
        // The folds follow the inner edge at a fraction of its distance from the post: at 0.7 a
        // fold starts 133 px out and ends at 21 px, just above the tie.
        for (const double fold : {0.35, 0.7}) {
            cairo_move_to(cr, edge + in * 190 * fold, L::AwningBottom - 60);
            cairo_curve_to(cr, edge + in * 150 * fold, L::AwningBottom + 160, edge + in * 50 * fold, 900,
                           edge + in * 30 * fold, 990);
            Stroke(cr, Palette::Ink.WithAlpha(0.18), 8);
        }
        Ellipse(cr, edge + in * 36, 1000, 30, 16);
        FillKeep(cr, Palette::Gold);
        Stroke(cr, Palette::Ink, 4);
    }
}

// Bulbs hang where two stripes meet, one fewer than there are stripes, as the canvas edges get
// none. The socket starts 2 px above the height at which the stripes' straight sides end, and the
// bulb is drawn after it to overlap its lower end.
void BackgroundPainter::DrawBulbs(cairo_t* cr, int backgroundId) {
    const StallTheme& theme = ThemeOf(backgroundId);
    const double y = L::AwningBottom - ScallopWidth / 2 + 24;
    for (int i = 1; i < L::Scallops; ++i) {
        const double x = i * ScallopWidth;
        if (theme.bulbsGlow) SoftGlow(cr, x, y + 6, 70, theme.bulb.WithAlpha(0.45));
        RoundedRect(cr, x - 9, y - 26, 18, 16, 3);
        FillKeep(cr, Color::Hex(0x6b6b78));
        Stroke(cr, Palette::Ink, 3);
        Ellipse(cr, x, y + 4, 15, 18);
        FillRadialKeep(cr, Palette::White, theme.bulb, x - 4, y - 2, 20);
        Stroke(cr, Palette::Ink, 3.5);
    }
}

void BackgroundPainter::DrawCounter(cairo_t* cr, int backgroundId) {
    const StallTheme& theme = ThemeOf(backgroundId);
    // The panels start 44 px below the counter's top while the board is 48 px high, so the board,
    // drawn last, covers their upper outline.
    const double panelTop = L::CounterTop + 44;
    for (int i = 0; i < L::Scallops; ++i) {
        const double x = i * ScallopWidth;
        // Goes 10 px below the canvas, which keeps the bottom outline out of the picture.
        cairo_rectangle(cr, x, panelTop, ScallopWidth, L::Height - panelTop + 10);
        const Color c = i % 2 ? theme.counterB : theme.counterA;
        FillOutlined(cr, c.Shade(0.1), c.Shade(-0.25), panelTop, L::Height, Palette::Ink, Outline);
        const double cx = x + ScallopWidth / 2, cy = panelTop + 110;
        cairo_move_to(cr, cx, cy - 40);
        cairo_line_to(cr, cx + 30, cy);
        cairo_line_to(cr, cx, cy + 40);
        cairo_line_to(cr, cx - 30, cy);
        cairo_close_path(cr);
        // The diamond takes the colour of the neighbouring panels, a little lighter, so it stands
        // out from its own.
        FillKeep(cr, (i % 2 ? theme.counterA : theme.counterB).Shade(0.15));
        Stroke(cr, Palette::Ink, 4);
    }
    cairo_rectangle(cr, -10, L::CounterTop, L::Width + 20, 48);
    FillOutlined(cr, theme.frame.Shade(0.45), theme.frame.Shade(-0.1), L::CounterTop, L::CounterTop + 48,
                 Palette::Ink, Outline);
}

// Builds the plank in a group of its own and paints it in one go at the end, so that the shade
// works on the plank alone and not on what the context already holds.
void BackgroundPainter::DrawLane(cairo_t* cr, int backgroundId, LaneHeight height) {
    const LaneLook& look = ThemeOf(backgroundId).lane;
    // Rounded so that the edge between top and front lies on a whole pixel: 110, 96 and 84 px
    // planks get 24, 21 and 18 px.
    const double h = LanePixelHeight(height), w = LaneWidth, topH = std::round(h * 0.22);
    cairo_push_group(cr);
    cairo_rectangle(cr, 0, 0, w, topH);
    FillVerticalKeep(cr, look.top.Shade(-0.1), look.top.Shade(0.2), 0, topH);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, topH, w, h - topH);
    FillVerticalKeep(cr, look.front.Shade(0.1), look.front.Shade(-0.25), topH, h);
    cairo_new_path(cr);
    LaneDetails(cr, look, h, topH);
    if (look.snowCap) SnowCap(cr, topH);
    if (look.bulbs) FrontBulbs(cr, topH, h);
    // Comes after the details, snow and bulbs, so the front edge stays visible across them.
    cairo_move_to(cr, 0, topH);
    cairo_line_to(cr, w, topH);
    Stroke(cr, Palette::Ink.WithAlpha(0.7), 3);
    // Set in by half the outline's 6 px, so that the line lies wholly inside the picture instead
    // of being cut in half at its border.
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    Stroke(cr, Palette::Ink, Outline);
    // This operator colours only what the group already has and leaves its transparency alone.
    // Popping the group brings the former operator back for the last paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetColor(cr, LaneShade(height));
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace Art
