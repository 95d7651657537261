#pragma once
#include <cairo.h>

namespace Art {

enum class PrizeKind { Normal, Bonus, Fake };

// The prize pictures of the 20 prize skins: normal prizes ranked by value,
// a golden bonus prize with a star badge, and a fake that copies the
// cheapest normal prize but for one tell.
class PrizePainter {
public:
    static constexpr int Width = 160, Height = 180;
    static constexpr int FirstId = 2001, LastId = 2020;

    static int NormalCount(int prizeSkinId) { return 5 + (prizeSkinId - FirstId) % 4; }
    static void Draw(cairo_t* cr, int prizeSkinId, PrizeKind kind, int normalIndex = 0);

private:
    static void BonusRays(cairo_t* cr);
    static void StarBadge(cairo_t* cr);
    static void Crack(cairo_t* cr, double x, double y);
};

}  // namespace Art
