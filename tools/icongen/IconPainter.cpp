#include "IconPainter.h"

#include "../artgen/Color.h"
#include "../artgen/PrizePainter.h"
#include "../artgen/RingPainter.h"
#include "../artgen/Shapes.h"

namespace Icon {
namespace {

using Art::Color;

constexpr double kDesign = 512;  // every icon is drawn on a 512-unit square, then scaled
constexpr int kRingSkin = 1, kPrizeSkin = 2001;
constexpr Color kSkyTop = Color::Hex(0x7fd3ff), kSkyBottom = Color::Hex(0xffe39a);
constexpr Color kShelf = Color::Hex(0xd9793b), kShelfEdge = Color::Hex(0xa8532a);

// The art's own box in design units, from the prize's top to the ring's
// foot, and how much of the square it takes for each shape. A maskable
// icon's art stays within the circle of 80 % of the side.
constexpr double kArtWidth = 240, kArtHeight = 222;
constexpr double kRingTop = kArtHeight - Art::RingPainter::Height;
constexpr double kPrizeSink = 18;  // how far the prize's foot reaches below the ring's centre
double ArtScale(IconShape shape) {
    switch (shape) {
        case IconShape::Rounded: return 1.7;
        case IconShape::Maskable: return 1.2;
        case IconShape::Square: return 1.6;
    }
    return 1;
}

void CardPath(cairo_t* cr, IconShape shape) {
    constexpr double inset = 24;
    if (shape == IconShape::Rounded)
        Art::RoundedRect(cr, inset, inset, kDesign - 2 * inset, kDesign - 2 * inset, 96);
    else
        cairo_rectangle(cr, 0, 0, kDesign, kDesign);
}

}  // namespace

void IconPainter::Draw(cairo_t* cr, int size, IconShape shape) {
    cairo_save(cr);
    cairo_scale(cr, size / kDesign, size / kDesign);
    const double scale = ArtScale(shape);
    const double left = (kDesign - kArtWidth * scale) / 2, top = (kDesign - kArtHeight * scale) / 2;
    Backdrop(cr, shape, top + (kRingTop + Art::RingBand::CenterY) * scale);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    DrawArt(cr);
    cairo_restore(cr);
}

// The sky, and the shelf the prize stands on from the ring's centre down.
void IconPainter::Backdrop(cairo_t* cr, IconShape shape, double shelfTop) {
    CardPath(cr, shape);
    Art::FillVerticalKeep(cr, kSkyTop, kSkyBottom, 0, shelfTop);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, shelfTop, kDesign, kDesign - shelfTop);
    Art::FillVerticalKeep(cr, kShelf, kShelfEdge, shelfTop, kDesign);
    cairo_new_path(cr);
    cairo_restore(cr);
    if (shape != IconShape::Rounded) return;
    CardPath(cr, shape);
    Art::Stroke(cr, Art::Palette::Ink, 14);
}

// The prize standing in the middle, the ring's far arc behind it and its
// near arc in front, as a ring that has just landed.
void IconPainter::DrawArt(cairo_t* cr) {
    const double ringLeft = (kArtWidth - Art::RingPainter::Width) / 2;
    const double prizeLeft = (kArtWidth - Art::PrizePainter::Width) / 2;
    const double prizeTop = kRingTop + Art::RingBand::CenterY + kPrizeSink - Art::PrizePainter::Height;
    const auto at = [cr](double x, double y, auto draw) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        draw();
        cairo_restore(cr);
    };
    at(ringLeft, kRingTop, [cr] { Art::RingPainter::Draw(cr, kRingSkin, Art::RingHalf::Back); });
    at(prizeLeft, prizeTop, [cr] { Art::PrizePainter::Draw(cr, kPrizeSkin, Art::PrizeKind::Normal, 0); });
    at(ringLeft, kRingTop, [cr] { Art::RingPainter::Draw(cr, kRingSkin, Art::RingHalf::Front); });
}

}  // namespace Icon
