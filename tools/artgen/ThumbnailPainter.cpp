/*
 * Picks a painter by the range a skin id falls in and draws a thumbnail in a Size x Size square.
 * Rings are drawn directly, while prizes are composed from picture files, which have to be written
 * before their thumbnail is drawn.
 */
#include "ThumbnailPainter.h"

#include <stdexcept>
#include <string>

#include "BackgroundPainter.h"
#include "Canvas.h"
#include "FieldPreview.h"
#include "PrizePainter.h"
#include "RingPainter.h"
#include "Shapes.h"

namespace Art {

void ThumbnailPainter::Draw(cairo_t* cr, const std::filesystem::path& assets, int skinId) {
    if (skinId >= RingPainter::FirstId && skinId <= RingPainter::LastId)
        Ring(cr, skinId);
    else if (skinId >= BackgroundPainter::FirstId && skinId <= BackgroundPainter::LastId)
        Background(cr, assets, skinId);
    else if (skinId >= PrizePainter::FirstId && skinId <= PrizePainter::LastId)
        Prizes(cr, assets, skinId);
    else
        throw std::out_of_range("no skin " + std::to_string(skinId));
}

void ThumbnailPainter::Ring(cairo_t* cr, int skinId) {
    // Tilted up a little more than in play so the pattern of the band shows.
    const double scale = 0.86;
    cairo_save(cr);
    cairo_translate(cr, Size / 2.0, Size / 2.0);
    cairo_scale(cr, scale, scale * 1.35);
    // Transforms apply to the drawing in reverse order: the ring's centre moves to the origin, is
    // scaled there, then lands at (100, 100). The height factor is 0.86 * 1.35 = 1.161.
    cairo_translate(cr, -RingPainter::Width / 2.0, -RingPainter::Height / 2.0);
    RingPainter::Draw(cr, skinId, RingHalf::Whole);
    cairo_restore(cr);
}

void ThumbnailPainter::Background(cairo_t* cr, const std::filesystem::path& assets, int skinId) {
    // The side is 184, so 1000 field units shrink by 0.184.
    const double inset = 8, side = Size - 2 * inset, region = 1000;
    cairo_save(cr);
    RoundedRect(cr, inset, inset, side, side, 22);
    cairo_clip(cr);
    FieldPreview::Draw(cr, assets, skinId, inset, inset, side / region, 220, 560, region, region);
    // Lifts the clip, which would cut off the outer half of the outline. The clip also consumed
    // the path, so it is built again.
    cairo_restore(cr);
    RoundedRect(cr, inset, inset, side, side, 22);
    Stroke(cr, Palette::Ink, 5);
}

void ThumbnailPainter::Prizes(cairo_t* cr, const std::filesystem::path& assets, int skinId) {
    const std::string base = std::to_string(skinId) + "_";
    const int count = PrizePainter::NormalCount(skinId);
    const Image back0(assets / "Prize" / (base + "0.png"));
    // First, middle and last prize: a count of 5 loads 0, 2 and 4.
    const Image back1(assets / "Prize" / (base + std::to_string(count / 2) + ".png"));
    const Image front(assets / "Prize" / (base + std::to_string(count - 1) + ".png"));
    const double small = 0.62, big = 0.8;
    back0.Draw(cr, 2, 78, PrizePainter::Width * small);
    back1.Draw(cr, Size - 2 - PrizePainter::Width * small, 78, PrizePainter::Width * small);
    // Drawn last and larger, so it overlaps the two behind.
    front.Draw(cr, (Size - PrizePainter::Width * big) / 2, Size - PrizePainter::Height * big - 2, PrizePainter::Width * big);
}

}  // namespace Art
