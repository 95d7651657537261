#pragma once
#include <cairo.h>

#include <filesystem>

namespace Art {

// One image being drawn: an ARGB cairo surface and its context, written out
// as a straight-alpha RGBA PNG.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Context() const { return cr_; }

    // Creates the parent folders; throws on a write failure so a broken run
    // never leaves a half-made asset set behind silently.
    void Save(const std::filesystem::path& file) const;

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// A PNG read back for compositing (thumbnails, the contact sheet).
class Image {
public:
    explicit Image(const std::filesystem::path& file);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const;
    // Draws the image scaled so that its top left lands at (x, y) with the given width.
    void Draw(cairo_t* cr, double x, double y, double width) const;

private:
    cairo_surface_t* surface_;
};

}  // namespace Art
