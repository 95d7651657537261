/*
 * Rebuilds a scaled cut-out of the play field from the written background and shelf images,
 * loading them anew on each call.
 */
#include "FieldPreview.h"

#include <string>

#include "Canvas.h"

namespace Art {

void FieldPreview::Draw(cairo_t* cr, const std::filesystem::path& assets, int backgroundId, double x, double y,
                        double scale, double left, double top, double width, double height) {
    const std::string id = std::to_string(backgroundId);
    cairo_save(cr);
    // Clipped before the shift, because this rectangle is in the caller's coordinates.
    cairo_rectangle(cr, x, y, width * scale, height * scale);
    cairo_clip(cr);
    // Moves background pixel (left, top) onto (x, y), so what follows uses background positions
    // times scale.
    cairo_translate(cr, x - left * scale, y - top * scale);
    const Image background(assets / "Background" / (id + ".png"));
    background.Draw(cr, 0, 0, background.Width() * scale);
    const struct { const char* name; double top; } lanes[] = {{"high", HighTop}, {"middle", MiddleTop}, {"low", LowTop}};
    for (const auto& lane : lanes) {
        const Image plank(assets / "Lane" / (id + "_" + lane.name + ".png"));
        plank.Draw(cr, 0, lane.top * scale, plank.Width() * scale);
    }
    cairo_restore(cr);
}

}  // namespace Art
