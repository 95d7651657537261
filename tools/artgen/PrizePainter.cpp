/*
 * Builds one prize picture in layers around the theme's drawer: rays or glow and the ground shadow
 * behind it, a crack, sparkles and badge on top. The kind is first turned into a PrizeLook, which
 * is how the theme learns of rank, gold and crossed eyes.
 */
#include "PrizePainter.h"

#include <cmath>

#include "PrizeTheme.h"
#include "Shapes.h"

namespace Art {

void PrizePainter::Draw(cairo_t* cr, int prizeSkinId, PrizeKind kind, int normalIndex) {
    // Throws for an unknown skin before anything is drawn.
    const PrizeTheme& theme = PrizeThemeOf(prizeSkinId);
    const int count = NormalCount(prizeSkinId);
    PrizeLook look;
    look.count = count;
    // The bonus borrows the highest tier and the fake the lowest; normalIndex counts only for
    // normal prizes.
    look.tier = kind == PrizeKind::Normal ? normalIndex : kind == PrizeKind::Bonus ? count - 1 : 0;
    look.golden = kind == PrizeKind::Bonus;
    look.fake = kind == PrizeKind::Fake && theme.tell == FakeTell::CrossEyes;

    if (kind == PrizeKind::Bonus) BonusRays(cr);
    if (kind == PrizeKind::Normal && look.tier == count - 1) SoftGlow(cr, PrizeMid, 100, 80, Color::Hex(0xfff1a0, 0.75));
    GroundShadow(cr, PrizeMid, PrizeBase, 56);
    theme.draw(cr, look);
    if (kind == PrizeKind::Fake && theme.tell == FakeTell::Crack) Crack(cr, theme.crackX, theme.crackY);
    // Sparkles mark the two best normal prizes: with five, tiers 3 and 4 get them, and tier 4 also
    // has the glow.
    if (kind == PrizeKind::Bonus || (kind == PrizeKind::Normal && look.tier >= count - 2)) {
        Sparkle(cr, 26, 40, 9);
        Sparkle(cr, 138, 96, 7);
        Sparkle(cr, 22, 128, 6, Color::Hex(0xfff3b0));
    }
    if (kind == PrizeKind::Bonus) StarBadge(cr);
}

void PrizePainter::BonusRays(cairo_t* cr) {
    const double cx = PrizeMid, cy = 96;
    for (int i = 0; i < 12; ++i) {
        // Rays start every 30 degrees and are about 13 wide, leaving gaps between them.
        const double a0 = i * Pi / 6, a1 = a0 + Pi / 14;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 120 * std::cos(a0), cy + 120 * std::sin(a0));
        cairo_line_to(cr, cx + 120 * std::cos(a1), cy + 120 * std::sin(a1));
        cairo_close_path(cr);
    }
    // The colour fades out at 95, short of the rays' 120, so their straight ends don't show.
    FillRadialKeep(cr, Color::Hex(0xfff3a0, 0.9), Color::Hex(0xffd23a, 0), cx, cy, 95);
    cairo_new_path(cr);
    SoftGlow(cr, cx, cy, 70, Color::Hex(0xffffff, 0.8));
}

void PrizePainter::StarBadge(cairo_t* cr) {
    const double x = 130, y = 28;
    Star(cr, x, y, 26, 12, 5);
    FillRadialKeep(cr, Color::Hex(0xfffbd0), Color::Hex(0xffb020), x - 6, y - 8, 30);
    Stroke(cr, Palette::Ink, 4);
    Star(cr, x, y, 12, 6, 5);
    FillKeep(cr, Color::Hex(0xffffff, 0.85));
    cairo_new_path(cr);
}

void PrizePainter::Crack(cairo_t* cr, double x, double y) {
    const double points[][2] = {{0, -16}, {5, -8}, {-3, -1}, {6, 7}, {1, 16}};
    cairo_move_to(cr, x + points[0][0], y + points[0][1]);
    for (const auto& p : points) cairo_line_to(cr, x + p[0], y + p[1]);
    // A short side branch from the bend at (-3, -1).
    cairo_move_to(cr, x - 3, y - 1);
    cairo_line_to(cr, x - 11, y + 4);
    Stroke(cr, Palette::Ink, 3);
}

}  // namespace Art
