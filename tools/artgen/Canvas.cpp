/*
 * Owns the cairo surfaces that pictures are drawn on and read back from. A Canvas is drawn through
 * its context and saved by WritePng, while an Image loads a PNG and paints it at a chosen width.
 */
#include "Canvas.h"

#include <stdexcept>
#include <string>

#include "PngFile.h"

namespace Art {

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    WritePng(surface_, file);
}

Image::Image(const std::filesystem::path& file) : surface_(cairo_image_surface_create_from_png(file.c_str())) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // A constructor that throws runs no destructor, so the error surface is released here.
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot read " + file.string());
    }
}

Image::~Image() { cairo_surface_destroy(surface_); }

int Image::Width() const { return cairo_image_surface_get_width(surface_); }

void Image::Draw(cairo_t* cr, double x, double y, double width) const {
    // One factor for both axes keeps the proportions: a 160-pixel image at width 80 is scaled by
    // 0.5.
    const double scale = width / Width();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface_, 0, 0);
    // The filter belongs to the source pattern, so it can only be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace Art
