/*
 * Assembles a half-size still from files already on disk: the field first, then the prizes shelf
 * by shelf, then the ring. Positions are worked out in background pixels, then shifted by left and
 * top and scaled.
 */
#include "GameMock.h"

#include <string>

#include "Canvas.h"
#include "FieldPreview.h"
#include "PrizePainter.h"
#include "RingPainter.h"

namespace Art {

void GameMock::Write(const std::filesystem::path& assets, const std::filesystem::path& file) {
    const double scale = 0.5, left = 180, top = 240;
    Canvas mock(int(1080 * scale), int(1920 * scale));
    cairo_t* cr = mock.Context();
    FieldPreview::Draw(cr, assets, 1001, 0, 0, scale, left, top, 1080, 1920);
    // Prizes 2.8 units apart on each shelf, the front shelf drawn last.
    const struct { double top, offset; int first; } shelves[] = {
        {FieldPreview::HighTop, 140, 0}, {FieldPreview::MiddleTop, 0, 2}, {FieldPreview::LowTop, 90, 1}};
    for (const auto& shelf : shelves)
        for (int i = 0; i < 5; ++i) {
            // Centre of the prize; 280 pixels are the 2.8 units. On the middle shelf the centres
            // run from -120 to 1000, so the canvas edge cuts off the outer ones.
            const double x = 720 - 560 + shelf.offset + (i - 1) * 280;
            // Cycles through six pictures, with 5 as the bonus: the middle shelf shows 2, 3, 4,
            // bonus, 0.
            const int n = (shelf.first + i) % 6;
            const std::string name = std::to_string(2001) + "_" + (n == 5 ? "bonus" : std::to_string(n % 5));
            const Image prize(assets / "Prize" / (name + ".png"));
            // Subtracting the full height stands the picture's bottom edge on the shelf's top
            // edge.
            prize.Draw(cr, (x - PrizePainter::Width / 2.0 - left) * scale, (shelf.top - PrizePainter::Height - top) * scale,
                       PrizePainter::Width * scale);
        }
    const Image back(assets / "Ring" / "1_back.png"), front(assets / "Ring" / "1_front.png");
    const double ringX = (720 - RingPainter::Width / 2.0 - left) * scale, ringY = (1850 - RingPainter::Height / 2.0 - top) * scale;
    back.Draw(cr, ringX, ringY, RingPainter::Width * scale);
    front.Draw(cr, ringX, ringY, RingPainter::Width * scale);
    mock.Save(file);
}

}  // namespace Art
