#pragma once
#include <cairo.h>

#include <filesystem>

namespace Art {

// A background with its three shelves as the game lays them out, read back
// from the written images; the thumbnails and the contact sheet show it.
struct FieldPreview {
    // Top edges of the shelves on the background in pixels (world y 2.2, 0, -2.2).
    static constexpr double HighTop = 980, MiddleTop = 1200, LowTop = 1420;

    // Draws the background's region [left, left + width) x [top, top + height)
    // so that its top left lands at (x, y), scaled by scale.
    static void Draw(cairo_t* cr, const std::filesystem::path& assets, int backgroundId, double x, double y,
                     double scale, double left, double top, double width, double height);
};

}  // namespace Art
