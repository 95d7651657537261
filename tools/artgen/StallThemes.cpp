/*
 * Holds the table of stall themes and hands them out by background id. MakeThemes appends one row
 * per skin in id order, and ThemeOf builds the table on its first call and then indexes it, so a
 * row's position is its only link to an id. A row mixes plain colours with callbacks that draw
 * nothing until they are given a context. The callbacks work in the coordinates of the 1440 x 2400
 * background and paint from back to front, so the order of calls inside each one decides what
 * hides what.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "BackgroundPainter.h"
#include "Scenery.h"
#include "Shapes.h"
#include "StallTheme.h"

namespace Art {

namespace {

using C = Color;
using L = StallLayout;
namespace S = Scenery;

void SnowOnAwning(cairo_t* cr) {
    // One lobe per scallop: 1440 / 9 makes each 160 wide, so lobe 1 runs from x 160 to 320.
    const double w = L::Width / L::Scallops;
    for (int i = 0; i < L::Scallops; ++i) {
        const double x = i * w;
        cairo_move_to(cr, x, 126);
        // The first control point hangs lower than the second, so the lobe sags to about y 152
        // left of its middle and both ends return to 126, where neighbours meet.
        cairo_curve_to(cr, x + w * 0.3, 170, x + w * 0.7, 150, x + w, 126);
        cairo_line_to(cr, x + w, 118);
        cairo_line_to(cr, x, 118);
        cairo_close_path(cr);
        FillKeep(cr, Palette::White);
        // Stroke empties the path, so each lobe is filled and outlined on its own.
        Stroke(cr, C::Hex(0x7d9cc4), 4);
    }
}

void Cobwebs(cairo_t* cr) {
    for (const double side : {0.0, 1.0}) {
        // The web hangs in the inner upper corners of the opening: x is 246 at the left post's
        // inner edge and 1194 at the right one's, and y is 560.
        const double x = side ? L::PostRight : L::PostLeft + L::PostWidth, y = L::AwningBottom - 40;
        // Mirrors the right web by flipping only the x offsets; the y offsets point down on both
        // sides.
        const double dir = side ? -1 : 1;
        // Five spokes cover the quarter circle from level to straight down, 22.5 degrees apart.
        for (int i = 0; i < 5; ++i) {
            const double a = i * Pi / 8;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dir * 220 * std::cos(a), y + 220 * std::sin(a));
        }
        // Gives three rings, at 60, 115 and 170; the next step, 225, is already past the spoke
        // length of 220.
        for (double r = 60; r <= 220; r += 55) {
            for (int i = 0; i < 4; ++i) {
                const double a0 = i * Pi / 8, a1 = (i + 1) * Pi / 8;
                cairo_move_to(cr, x + dir * r * std::cos(a0), y + r * std::sin(a0));
                // The middle of each thread is pulled in to 0.92 of the radius, so it sags towards
                // the corner between two spokes.
                cairo_line_to(cr, x + dir * r * 0.92 * std::cos((a0 + a1) / 2), y + r * 0.92 * std::sin((a0 + a1) / 2));
                cairo_line_to(cr, x + dir * r * std::cos(a1), y + r * std::sin(a1));
            }
        }
        // Spokes and rings share one stroke, because separate translucent strokes would add up to
        // brighter spots where they cross.
        Stroke(cr, C::Hex(0xe8e0ff, 0.6), 3);
    }
}

std::vector<StallTheme> MakeThemes() {
    // Rows are filled by position, so they must follow the member order of StallTheme: sky,
    // awning, frame, counter, bulb, glow flag, lane, scenery, decor. Most neighbours are Colors,
    // so a swapped pair still compiles. Lane flags left out stay false, and an empty {} for decor
    // gives an empty std::function, which throws if it is called without a test.
    std::vector<StallTheme> themes;
    // 1001: the classic daytime fair.
    themes.push_back({"day fair", C::Hex(0x59c3ff), C::Hex(0xc8f0ff), C::Hex(0xe8413c), C::Hex(0xfff4e6),
                      C::Hex(0xffc53d), C::Hex(0xe8413c), C::Hex(0x2f7fe0), C::Hex(0xfff2a0), false,
                      {LaneKind::Wood, C::Hex(0xe0a86a), C::Hex(0xb8773f), C::Hex(0xffd27a)},
                      [](cairo_t* cr) {
                          S::Clouds(cr, Palette::White.WithAlpha(0.9), 1);
                          S::FerrisWheel(cr, 1250, 1650, 300, C::Hex(0x7fc4ea), false);
                          // The hills come last and so cover whatever they overlap of the clouds
                          // and the wheel.
                          S::Hills(cr, 1800, C::Hex(0x6fd26a), C::Hex(0x9ee69a));
                      },
                      {}});
    // 1002: the fair at night, every bulb lit.
    themes.push_back({"night fair", C::Hex(0x120c3a), C::Hex(0x4a2a8a), C::Hex(0x7b3fe4), C::Hex(0xffd23f),
                      C::Hex(0x5a3fb0), C::Hex(0x3a2a8a), C::Hex(0xffd23f), C::Hex(0xffe27a), true,
                      {LaneKind::Wood, C::Hex(0x8a5a3a), C::Hex(0x6a3f26), C::Hex(0xffd27a), false, true},
                      [](cairo_t* cr) {
                          // Stars go first, so that the moon, the wheel and the hills can cover
                          // them.
                          S::StarField(cr, 120, 2);
                          S::Moon(cr, 960, 790, 70, C::Hex(0xfff3c8));
                          S::FerrisWheel(cr, 250, 1650, 320, C::Hex(0x2a1f5a), true);
                          S::Hills(cr, 1860, C::Hex(0x1f1548), C::Hex(0x2c1f60));
                      },
                      {}});
    // 1003: a beach booth.
    themes.push_back({"beach", C::Hex(0x4fd0ff), C::Hex(0xd5f6ff), C::Hex(0x1fc2c2), C::Hex(0xffffff),
                      C::Hex(0xd9b26a), C::Hex(0x1fc2c2), C::Hex(0xfff4e0), C::Hex(0xfff2a0), false,
                      {LaneKind::Bamboo, C::Hex(0xe8cf7a), C::Hex(0xc9a94a), C::Hex(0xa5842c)},
                      [](cairo_t* cr) {
                          S::Sun(cr, 960, 800, 90, C::Hex(0xfff07a));
                          S::Clouds(cr, Palette::White.WithAlpha(0.85), 3);
                          S::Sea(cr, 1700, C::Hex(0x1a9ee0));
                          // The sand runs from 1950 down to 2060, exactly to the counter's top
                          // edge, and is painted over the lower part of the sea.
                          cairo_rectangle(cr, 0, 1950, L::Width, 110);
                          FillKeep(cr, C::Hex(0xf5dc9a));
                          // FillKeep leaves the rectangle on the context; clearing it keeps the
                          // sand out of the next shape's path.
                          cairo_new_path(cr);
                          // The two palms mirror each other about the middle at 720: 1440 - 60 =
                          // 1380.
                          S::PalmLeaves(cr, 60, 640, 320, false);
                          S::PalmLeaves(cr, 1380, 640, 320, true);
                      },
                      {}});
    // 1004: a winter market.
    themes.push_back({"snow", C::Hex(0x8fc4ff), C::Hex(0xe6f3ff), C::Hex(0x2d6fd6), C::Hex(0xffffff),
                      C::Hex(0x9ab4d6), C::Hex(0x2d6fd6), C::Hex(0xe9f4ff), C::Hex(0xfff2a0), false,
                      {LaneKind::Wood, C::Hex(0xc99a6a), C::Hex(0x9a6a45), C::Hex(0xdfe8f5), true},
                      [](cairo_t* cr) {
                          S::Hills(cr, 1780, C::Hex(0xffffff), C::Hex(0xdcebfb));
                          S::PineTrees(cr, 1900, C::Hex(0x2f7a5a), 4);
                          // Drawn last, so the flakes fall in front of the hills and the trees.
                          S::Snowfall(cr, 140, 4);
                      },
                      SnowOnAwning});
    // 1005: candy land.
    themes.push_back({"candy land", C::Hex(0xff9ad5), C::Hex(0xffe3f3), C::Hex(0xff5fa8), C::Hex(0xb8fff0),
                      C::Hex(0xffffff), C::Hex(0xff8ac0), C::Hex(0x7fe8d6), C::Hex(0xfff2a0), false,
                      {LaneKind::Chocolate, C::Hex(0x9a5a36), C::Hex(0x7a3f22), C::Hex(0xffd0e6)},
                      [](cairo_t* cr) {
                          S::Clouds(cr, C::Hex(0xffffff, 0.8), 5);
                          S::Hills(cr, 1800, C::Hex(0xb8f0d0), C::Hex(0xffc8e6));
                          // The first pair mirrors about the middle, 1440 - 290 = 1150. The x
                          // positions of the second pair, 60 and 1390, lie outside the 180..1260
                          // that the reference screen shows.
                          S::Lollipop(cr, 290, 1900, 70, C::Hex(0xff6fa8), C::Hex(0xffffff));
                          S::Lollipop(cr, 1150, 1900, 80, C::Hex(0x7fd8ff), C::Hex(0xffffff));
                          S::Lollipop(cr, 60, 1950, 60, C::Hex(0xffe066), C::Hex(0xff7a3a));
                          S::Lollipop(cr, 1390, 1950, 60, C::Hex(0xa88aff), C::Hex(0xffffff));
                      },
                      {}});
    // 1006: a stall in space.
    themes.push_back({"space", C::Hex(0x070a26), C::Hex(0x26145a), C::Hex(0x3a4a7a), C::Hex(0xcfd8e8),
                      C::Hex(0x8fa0c0), C::Hex(0x3a4a7a), C::Hex(0x7ef0ff), C::Hex(0x9ff5ff), true,
                      {LaneKind::Metal, C::Hex(0xc8d2e0), C::Hex(0x8090a8), C::Hex(0xd8e0ec)},
                      [](cairo_t* cr) {
                          S::StarField(cr, 160, 6);
                          S::Planet(cr, 960, 820, 80, C::Hex(0xff9a5a), true);
                          S::Planet(cr, 230, 1500, 60, C::Hex(0x5ad0ff), false);
                          // A faint violet haze, a quarter opaque at its centre and gone at 320
                          // units. It tints the stars already drawn beneath it.
                          SoftGlow(cr, 300, 900, 320, C::Hex(0xa04aff, 0.25));
                          // The y of 2500 is below the background's bottom edge at 2400, so just
                          // the upper part of this planet can land in the picture.
                          S::Planet(cr, 720, 2500, 700, C::Hex(0x6a5acd), false);
                      },
                      {}});
    // 1007: the jungle.
    themes.push_back({"jungle", C::Hex(0x2f9a5a), C::Hex(0xa8e6a0), C::Hex(0x3aa84a), C::Hex(0xffe066),
                      C::Hex(0x8a5a32), C::Hex(0x3aa84a), C::Hex(0xffa23a), C::Hex(0xfff2a0), false,
                      {LaneKind::Wood, C::Hex(0x9a6a3a), C::Hex(0x6f4522), C::Hex(0x4cbf4a)},
                      [](cairo_t* cr) {
                          S::LightRays(cr);
                          // Five leaf clusters per side, 300 apart: the left ones start at y 700
                          // and the right ones at 800, so the two sides alternate. The right angle
                          // is Pi minus the left one, which mirrors it: for i = 2 they are -0.1
                          // and Pi + 0.1.
                          for (int i = 0; i < 5; ++i) {
                              S::JungleLeaves(cr, 0, 700 + i * 300, 300, -0.4 + i * 0.15, C::Hex(0x2f8a3a));
                              S::JungleLeaves(cr, L::Width, 800 + i * 300, 300, Pi + 0.4 - i * 0.15, C::Hex(0x3a9a42));
                          }
                          S::Hills(cr, 1820, C::Hex(0x2f7a3a), C::Hex(0x4a9a4a));
                      },
                      [](cairo_t* cr) { S::Vines(cr, 7); }});
    // 1008: a seventies arcade.
    themes.push_back({"retro", C::Hex(0xffb24a), C::Hex(0xffd99a), C::Hex(0xe86a1a), C::Hex(0xfff0d0),
                      C::Hex(0x7a3f1a), C::Hex(0x2aa39a), C::Hex(0xe86a1a), C::Hex(0xfff2a0), false,
                      {LaneKind::Metal, C::Hex(0x5fd0c6), C::Hex(0x2aa39a), C::Hex(0xf0f0f0)},
                      [](cairo_t* cr) {
                          S::Sunburst(cr, 720, 2200, C::Hex(0xffc46a), C::Hex(0xffb04a), 36);
                          for (int i = 0; i < 4; ++i) {
                              // Bands start at 1700, 1790, 1880 and 1970. Each is 45 high with a
                              // gap of 45, so the sunburst shows between them and the last ends at
                              // 2015, above the counter.
                              cairo_rectangle(cr, 0, 1700 + i * 90, L::Width, 45);
                              // Indexed by the loop counter, so it needs as many colours as the
                              // loop has turns.
                              const C bands[] = {C::Hex(0xe8501a), C::Hex(0xf5891a), C::Hex(0xffc23a), C::Hex(0x8a3a1a)};
                              FillKeep(cr, bands[i]);
                              // Without this the kept rectangles would pile up, and each turn
                              // would repaint the earlier bands in its own colour.
                              cairo_new_path(cr);
                          }
                      },
                      {}});
    // 1009: a haunted fair.
    themes.push_back({"haunted", C::Hex(0x1a0f35), C::Hex(0x5a2a7a), C::Hex(0x6a2a9a), C::Hex(0x23182e),
                      C::Hex(0x4a3a4a), C::Hex(0x3a2a4a), C::Hex(0x9aff5a), C::Hex(0xc8ff7a), true,
                      {LaneKind::Stone, C::Hex(0x8a8a9a), C::Hex(0x5a5a6e), C::Hex(0x3a3a4a)},
                      [](cairo_t* cr) {
                          S::Moon(cr, 930, 820, 100, C::Hex(0xfff1b0));
                          S::Bats(cr, 9);
                          // Both trees are placed at 2060, the height of the counter's top. The
                          // hills follow and cover the trunks where they overlap.
                          S::BareTree(cr, 140, 2060, 560, C::Hex(0x140a22), false);
                          S::BareTree(cr, 1300, 2060, 520, C::Hex(0x140a22), true);
                          S::Hills(cr, 1850, C::Hex(0x1e1230), C::Hex(0x2e1a48));
                      },
                      Cobwebs});
    // 1010: under the sea.
    themes.push_back({"underwater", C::Hex(0x0a5aa8), C::Hex(0x2fc0e0), C::Hex(0xff7a5a), C::Hex(0xffffff),
                      C::Hex(0xf0b07a), C::Hex(0xff7a5a), C::Hex(0x5affd8), C::Hex(0xc8fff2), false,
                      {LaneKind::Stone, C::Hex(0xf5d8a0), C::Hex(0xd8a866), C::Hex(0xc08848)},
                      [](cairo_t* cr) {
                          S::LightRays(cr);
                          S::Bubbles(cr, 40, 10);
                          // The sea bed fills the strip from 1900 to the counter's top at 2060;
                          // the seaweed is placed at 1960, within it.
                          cairo_rectangle(cr, 0, 1900, L::Width, 160);
                          FillKeep(cr, C::Hex(0xf0d090));
                          cairo_new_path(cr);
                          for (const double x : {120.0, 260.0, 1180.0, 1330.0})
                              S::Seaweed(cr, x, 1960, 420 + (int(x) % 3) * 60, C::Hex(0x3ac06a));
                      },
                      {}});
    // 1011: sunset on the boardwalk.
    themes.push_back({"sunset", C::Hex(0x6a3aa8), C::Hex(0xffb86a), C::Hex(0xff4f7a), C::Hex(0xffd0a0),
                      C::Hex(0x8a3a5a), C::Hex(0xff4f7a), C::Hex(0xffc03a), C::Hex(0xfff2a0), true,
                      {LaneKind::Wood, C::Hex(0xd8905a), C::Hex(0xa8603a), C::Hex(0xffd27a)},
                      [](cairo_t* cr) {
                          S::Sun(cr, 720, 1820, 260, C::Hex(0xffe07a));
                          // Painted after the sun, so the buildings stand as a silhouette in front
                          // of it; the translucent clouds then tint both where they overlap.
                          S::Skyline(cr, 1880, C::Hex(0x5a2a5a), 11);
                          S::Clouds(cr, C::Hex(0xffc0d0, 0.7), 11);
                      },
                      {}});
    // 1012: a lantern festival.
    themes.push_back({"festival", C::Hex(0x1a1a4a), C::Hex(0x6a3a7a), C::Hex(0xd81f26), C::Hex(0xffffff),
                      C::Hex(0x3a1a10), C::Hex(0xd81f26), C::Hex(0xffd23f), C::Hex(0xffd27a), true,
                      {LaneKind::Lacquer, C::Hex(0xe04a3a), C::Hex(0xb8201a), C::Hex(0xffd23f)},
                      [](cairo_t* cr) {
                          S::StarField(cr, 60, 12);
                          S::LanternString(cr, 640, 140, C::Hex(0xff3a2a), 6);
                          // Last, so the roofs cover any stars or lanterns that reach down to
                          // them.
                          S::Skyline(cr, 1900, C::Hex(0x24143a), 12);
                      },
                      {}});
    return themes;
}

}  // namespace

const StallTheme& ThemeOf(int backgroundId) {
    // Built once, on the first call, and never changed afterwards, so the returned references stay
    // valid until the program's statics are destroyed. The language makes this first construction
    // thread-safe.
    static const std::vector<StallTheme> themes = MakeThemes();
    // The bounds come from the painter's id range and not from the table's size, so a new id needs
    // its row in MakeThemes at the same time.
    if (backgroundId < BackgroundPainter::FirstId || backgroundId > BackgroundPainter::LastId)
        throw std::out_of_range("no background skin " + std::to_string(backgroundId));
    // With a first id of 1001, skin 1004 is row 3.
    return themes[backgroundId - BackgroundPainter::FirstId];
}

}  // namespace Art
