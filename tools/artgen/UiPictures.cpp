/*
 * Paints illustrated sprites with cairo, from the coin and the tutorial hand to the logos and the
 * two advert cards. A painter lays down a path, fills or strokes it and covers it with the next
 * layer, so the order of the calls is the stacking order. The cairo context is the shared state,
 * and its path survives even cairo_restore, which is why leftover paths are dropped between
 * layers. The logos measure their letters first, then paint them between the two halves of a ring.
 * The advert cards build on the logo, button and prize painters, scaled into place.
 */
#include <cmath>
#include <string>
#include <vector>

#include "PrizePainter.h"
#include "RingPainter.h"
#include "Shapes.h"
#include "UiSprites.h"

namespace Art::Ui {

namespace {
using C = Color;

// Draws another painter's picture scaled into place.
template <class Draw>
void Placed(cairo_t* cr, double x, double y, double scale, double angle, Draw draw) {
    // Translate, rotate, scale in this order puts the picture's own origin, its top left corner,
    // at (x, y) and turns it about that corner. At (16, 8) with scale 0.4 and no angle, the far
    // corner of a 900 x 360 picture lands on (376, 152).
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    draw();
    cairo_restore(cr);
}

// Paints one letter as a stack of ever narrower layers, with x as the middle of its ink and
// baseline as its foot. The letter turns about that point, so tilting it does not shift it along
// the row.
void LogoLetter(cairo_t* cr, const char* family, const char* letter, double x, double baseline, double size,
                double angle, const Color& color) {
    cairo_save(cr);
    cairo_translate(cr, x, baseline);
    cairo_rotate(cr, angle);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, letter, &ext);
    // The bearing is the gap between the text origin and the ink. Taking it off centres the
    // visible shape and not the advance box, which matches the ink widths LetterCentres packs by.
    const double left = -ext.x_bearing - ext.width / 2;
    const auto path = [&](double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, left, dy);
        cairo_text_path(cr, letter);
    };
    // The widest stroke sits 10 units lower and gives the letter a thick bottom edge. A stroke
    // straddles the outline, so 26 shows 13 outside the letter and the white 12 shows 6, and the
    // final fill covers their inner halves.
    path(10);
    Stroke(cr, Palette::Ink, 30);
    path(0);
    Stroke(cr, Palette::Ink, 26);
    path(0);
    Stroke(cr, Palette::White, 12);
    path(0);
    FillVerticalKeep(cr, color.Shade(0.35), color.Shade(-0.15), ext.y_bearing, 0);
    // The clip limits the gloss to the letter's shape, and the inner save lets it be undone alone.
    cairo_save(cr);
    cairo_clip(cr);
    // y_bearing is negative for ink above the baseline. With -100 the gloss runs from -100 down to
    // -58, the upper 42 % of the letter's height.
    cairo_rectangle(cr, -size, ext.y_bearing, size * 2, -ext.y_bearing * 0.42);
    FillKeep(cr, Palette::White.WithAlpha(0.28));
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

// Works in fractions of the canvas, painting the box, then the lid, ribbon and bow over it. At 200
// x 200 the box spans y 84 to 192 and the lid 64 to 96.
void Gift(cairo_t* cr, double w, double h) {
    const double bx = w * 0.12, bw = w * 0.76, top = h * 0.42;
    RoundedRect(cr, bx, top, bw, h * 0.54, 12);
    FillOutlined(cr, C::Hex(0xff5a6e), C::Hex(0xd82a44), top, h, Palette::Ink, 6);
    RoundedRect(cr, bx - w * 0.05, top - h * 0.1, bw + w * 0.1, h * 0.16, 10);
    FillOutlined(cr, C::Hex(0xff7a8a), C::Hex(0xe83a54), top - h * 0.1, top + h * 0.06, Palette::Ink, 6);
    // The ribbon is two pieces, one on the lid and one below it. At a height of 200 the first
    // starts at 64, above top at 84, and is 32 high; the second starts at 96 and is 96 high,
    // ending level with the box.
    for (const double y0 : {top - h * 0.1, top + h * 0.06}) {
        cairo_rectangle(cr, w / 2 - w * 0.07, y0, w * 0.14, y0 < top ? h * 0.16 : h * 0.48);
        FillOutlined(cr, C::Hex(0xffe27a), C::Hex(0xffb21f), y0, h, Palette::Ink, 5);
    }
    // Both loops start and end at the knot on the lid's top edge, and side mirrors their control
    // points.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, w / 2, top - h * 0.1);
        cairo_curve_to(cr, w / 2 + side * w * 0.36, top - h * 0.42, w / 2 + side * w * 0.34, top - h * 0.02,
                       w / 2, top - h * 0.1);
        FillOutlined(cr, C::Hex(0xffe27a), C::Hex(0xffb21f), top - h * 0.4, top, Palette::Ink, 5);
    }
    Sparkle(cr, w * 0.86, h * 0.2, w * 0.06);
}
}  // namespace

void Coin(cairo_t* cr, int w, int h) {
    // The radius follows the width alone, so the canvas should be at least as high as it is wide.
    // At 80 the radius is 36, and half of the 5-unit outline still fits inside the edge.
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 4;
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    FillOutlined(cr, C::Hex(0xffe066), C::Hex(0xf0a010), 0, h, Palette::Ink, 5);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * Pi);
    // The gradient runs dark to light, against the rim's light to dark, so the inner disc looks
    // sunk.
    FillVerticalKeep(cr, C::Hex(0xf5b020), C::Hex(0xffd84a), 0, h);
    Stroke(cr, C::Hex(0xc07a08), 3);
    Star(cr, cx, cy + 1, r * 0.48, r * 0.22, 5);
    FillKeep(cr, C::Hex(0xfff3b0));
    Stroke(cr, C::Hex(0xc07a08), 2.5);
    Sparkle(cr, cx - r * 0.5, cy - r * 0.5, r * 0.25);
}

void Life(cairo_t* cr, int w, int h) {
    // Fits the ring to the width with 2 units free on either side, then centres what height is
    // left over.
    const double scale = (w - 4) / double(RingPainter::Width);
    Placed(cr, 2, (h - RingPainter::Height * scale) / 2, scale, 0, [&] { RingPainter::Draw(cr, 1, RingHalf::Whole); });
}

void Present(cairo_t* cr, int w, int h) { Gift(cr, w, h); }

void NewMark(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2.0);
    FillOutlined(cr, C::Hex(0xff5a4a), C::Hex(0xd8202a), 0, h, Palette::Ink, 4);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 32);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "NEW", &ext);
    // Taking off both bearings centres the ink of the word. y_bearing is negative here, so it
    // moves the baseline down from the top of the ink.
    cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing);
    cairo_text_path(cr, "NEW");
    FillKeep(cr, Palette::White);
    Stroke(cr, Palette::Ink.WithAlpha(0.4), 1.5);
}

void Check(cairo_t* cr, int w, int h) {
    const auto path = [&] {
        cairo_move_to(cr, w * 0.16, h * 0.52);
        cairo_line_to(cr, w * 0.4, h * 0.76);
        cairo_line_to(cr, w * 0.86, h * 0.22);
    };
    // The same tick is stroked three times, narrower each time: 34 under 20 leaves 7 units of dark
    // edge on either side, and the 5 is a highlight along the middle.
    path();
    Stroke(cr, Palette::Ink, 34);
    path();
    Stroke(cr, C::Hex(0x4cd35a), 20);
    path();
    Stroke(cr, C::Hex(0xa8f5a0, 0.8), 5);
}

// Only the width moves the hand; the heights are fixed numbers that reach down to about 198, so
// the canvas needs some 200 units of height.
void Finger(cairo_t* cr, int w, int) {
    const double cx = w / 2.0;
    const auto hand = [&] {
        cairo_new_path(cr);
        RoundedRect(cr, cx - 22, 6, 44, 120, 22);
        RoundedRect(cr, cx - 6, 76, 56, 60, 24);
        RoundedRect(cr, cx - 56, 90, 44, 50, 20);
        RoundedRect(cr, cx - 52, 104, 112, 90, 36);
    };
    // Stroking before filling hides the lines where the four rounded boxes overlap, and only the
    // outer 6 units of the stroke stay as one silhouette. Filling first would leave the seams
    // showing.
    hand();
    Stroke(cr, Palette::Ink, 12);
    hand();
    SetColor(cr, C::Hex(0xfffaf4));
    cairo_fill(cr);
    for (const double x : {cx + 8.0, cx + 30.0}) {
        cairo_move_to(cr, x, 112);
        cairo_line_to(cr, x, 128);
        Stroke(cr, Palette::Ink.WithAlpha(0.4), 4);
    }
    RoundedRect(cr, cx - 14, 14, 28, 20, 10);
    FillKeep(cr, C::Hex(0xffd8e0));
    // Drops the nail's path, which the fill kept, so that the cuff's stroke does not outline the
    // nail too.
    cairo_new_path(cr);
    RoundedRect(cr, cx - 40, 176, 80, 20, 8);
    FillKeep(cr, C::Hex(0x3a9cff));
    Stroke(cr, Palette::Ink, 4);
}

void ArrowHead(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, w / 2.0, 8);
    cairo_line_to(cr, w - 8.0, h - 8.0);
    cairo_line_to(cr, 8, h - 8.0);
    cairo_close_path(cr);
    FillKeep(cr, Palette::White);
    Stroke(cr, Palette::Ink, 8);
    // The shaft joins under the head: leave its width open at the base.
    cairo_rectangle(cr, w / 2.0 - 24, h - 14, 48, 14);
    FillKeep(cr, Palette::White);
    cairo_new_path(cr);
}

// The white is 48 wide, as is the opening under ArrowHead, with 4 units of ink on either side.
// Nothing varies along the height, so the picture can be stretched vertically.
void ArrowBody(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, w / 2.0 - 28, 0, 56, h);
    FillKeep(cr, Palette::Ink);
    cairo_new_path(cr);
    cairo_rectangle(cr, w / 2.0 - 24, 0, 48, h);
    FillKeep(cr, Palette::White);
    cairo_new_path(cr);
}

void Confetti(cairo_t* cr, int w, int h, int kind) {
    const C colors[] = {C::Hex(0xff4d6e), C::Hex(0xffd23f), C::Hex(0x3fb7ff), C::Hex(0x5ddc5a), C::Hex(0xc45bff),
                        C::Hex(0xffffff)};
    // One number picks both colour and shape, so 0 to 5 give six different pieces and 6 repeats 0.
    // Kind 4 is the violet ellipse. A negative kind would index before the array.
    const C c = colors[kind % 6];
    switch (kind % 3) {
        case 0: RoundedRect(cr, 1, 2, w - 2, h - 4, 2); break;
        case 1: Ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2); break;
        default:
            cairo_move_to(cr, 1, h - 2.0);
            cairo_curve_to(cr, w * 0.3, 0, w * 0.7, h, w - 1.0, 2);
            cairo_line_to(cr, w - 1.0, 8);
            cairo_curve_to(cr, w * 0.7, h + 6.0, w * 0.3, 6, 1, h);
            cairo_close_path(cr);
            break;
    }
    FillVerticalKeep(cr, c.Shade(0.25), c.Shade(-0.15), 0, h);
    cairo_new_path(cr);
}

namespace {

// Where each letter of a logo word is centred, packing them by their real
// widths so a narrow I leaves no gap.
std::vector<double> LetterCentres(cairo_t* cr, const char* family, const char* const* letters, int count, double size,
                                  double centre) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    const double overlap = -20;  // negative: a gap for the thick outlines
    std::vector<double> widths;
    double total = 0;
    // Adds 20 units between neighbours but none before the first. Widths 100 and 40 around 300
    // total 160, so the row starts at 220 and the centres are 270 and 360.
    for (int i = 0; i < count; ++i) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, letters[i], &ext);
        widths.push_back(ext.width);
        total += ext.width - (i ? overlap : 0);
    }
    std::vector<double> centres;
    double x = centre - total / 2;
    for (const double width : widths) {
        centres.push_back(x + width / 2);
        x += width - overlap;
    }
    return centres;
}

}  // namespace

namespace {

// The game's name in two rows of bright letters, a ring caught round one
// letter of the second row: its far half behind it, its near half in front.
struct LogoWords {
    const char* family;
    std::vector<const char*> top, bottom;
    // Counted from 0 and used as an index without a check, so it must be below the size of bottom.
    int ringLetter;  // of the bottom row
    double size;
};

void DrawLogo(cairo_t* cr, int w, const LogoWords& words) {
    // The first four colours serve the top row and the last four the bottom row, each repeating
    // after four letters.
    const C colors[] = {C::Hex(0xff4d4d), C::Hex(0xffb21f), C::Hex(0xffe23d), C::Hex(0x5ddc5a),
                        C::Hex(0x3fb7ff), C::Hex(0xc45bff), C::Hex(0xff6fa8), C::Hex(0xff8a1f)};
    const int top = static_cast<int>(words.top.size()), bottom = static_cast<int>(words.bottom.size());
    const std::vector<double> topX = LetterCentres(cr, words.family, words.top.data(), top, words.size, w / 2.0 - 60);
    const std::vector<double> bottomX =
        LetterCentres(cr, words.family, words.bottom.data(), bottom, words.size, w / 2.0 + 60);
    for (int i = 0; i < top; ++i)
        LogoLetter(cr, words.family, words.top[i], topX[i], 162 + (i % 2) * 8, words.size, i % 2 ? 0.06 : -0.06,
                   colors[i % 4]);
    const double ringScale = 0.92, ox = bottomX[words.ringLetter], oy = 284;
    const auto ring = [&](RingHalf half) {
        Placed(cr, ox - RingPainter::Width * ringScale / 2, oy - RingPainter::Height * ringScale / 2, ringScale, 0,
               [&] { RingPainter::Draw(cr, 1, half); });
    };
    // The order makes the ring encircle the letter: far half, then the whole bottom row, then the
    // near half over it.
    ring(RingHalf::Back);
    for (int i = 0; i < bottom; ++i)
        LogoLetter(cr, words.family, words.bottom[i], bottomX[i], 328 - (i % 2) * 8, words.size,
                   i % 2 ? -0.06 : 0.06, colors[4 + i % 4]);
    ring(RingHalf::Front);
}

}  // namespace

void TitleLogo(cairo_t* cr, int w, int) { DrawLogo(cr, w, {"DejaVu Sans", {"R", "I", "N", "G"}, {"T", "O", "S", "S"}, 1, 170}); }

// The same logo for Japanese players, the name in katakana.
void TitleLogoJapanese(cairo_t* cr, int w, int) {
    DrawLogo(cr, w, {"Noto Sans CJK JP", {"リ", "ン", "グ"}, {"ト", "ス"}, 0, 160});
}

void BannerCard(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillVerticalKeep(cr, C::Hex(0x7b3fe4), C::Hex(0x3a2a9a), 0, h);
    cairo_new_path(cr);
    // Stripes 40 wide with gaps of 40 lean right by the card's height. Starting at -h lets the
    // first one reach the top left corner, as its upper end is at x + h = 0.
    for (double x = -h; x < w; x += 80) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 40, h);
        cairo_line_to(cr, x + 40 + h, 0);
        cairo_line_to(cr, x + h, 0);
        cairo_close_path(cr);
    }
    FillKeep(cr, Palette::White.WithAlpha(0.07));
    cairo_new_path(cr);
    Placed(cr, 16, 8, 0.4, 0, [&] { TitleLogo(cr, 900, 360); });
    for (int i = 0; i < 3; ++i)
        Placed(cr, 440 + i * 110, 20, 0.72, 0, [&] { PrizePainter::Draw(cr, 2001 + i * 2, PrizeKind::Normal, 2 + i); });
    Placed(cr, 800, 30, 0.46, 0, [&] { ButtonPlay(cr, 560, 180); });
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    Stroke(cr, Palette::Ink, 4);
}

void AdCard(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, 48);
    // The clip keeps the sky, awning and shelf inside the rounded card. It preserves the path
    // because the sky fill uses it next.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillVerticalKeep(cr, C::Hex(0x59c3ff), C::Hex(0xd0f2ff), 0, h);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double x = i * w / 6.0, r = w / 12.0;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w / 6.0, 0);
        cairo_line_to(cr, x + w / 6.0, 200);
        cairo_arc_negative(cr, x + r, 200, r, 0, Pi);
        cairo_close_path(cr);
        FillOutlined(cr, (i % 2 ? C::Hex(0xfff4e6) : C::Hex(0xe8413c)), (i % 2 ? C::Hex(0xf0e0d0) : C::Hex(0xc82a2a)),
                     0, 280, Palette::Ink, 6);
    }
    cairo_rectangle(cr, 0, 1010, w, 70);
    FillOutlined(cr, C::Hex(0xe0a86a), C::Hex(0xb8773f), 1010, 1080, Palette::Ink, 6);
    cairo_restore(cr);
    Placed(cr, 0, 300, 1.0, 0, [&] { TitleLogo(cr, 900, 360); });
    // The top comes to 1010 - 216 = 794, so a picture 180 units high stands with its foot on the
    // shelf's upper edge.
    for (int i = 0; i < 3; ++i)
        Placed(cr, 150 + i * 220, 1010 - 180 * 1.2, 1.2, 0,
               [&] { PrizePainter::Draw(cr, 2001 + i * 7, PrizeKind::Normal, 3); });
    Placed(cr, 470, 700, 1.0, -0.12, [&] { RingPainter::Draw(cr, 3, RingHalf::Whole); });
    Placed(cr, (w - 560) / 2.0, 1150, 1.0, 0, [&] { ButtonPlay(cr, 560, 180); });
    // The border is drawn last to lie over the pictures, and after the restore because the clip
    // would cut off the outer half of its stroke.
    RoundedRect(cr, 4, 4, w - 8, h - 8, 48);
    Stroke(cr, Palette::Ink, 8);
}

}  // namespace Art::Ui
