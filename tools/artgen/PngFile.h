#pragma once
#include <cairo.h>

#include <filesystem>

namespace Art {

// Writes a cairo ARGB surface as an 8-bit RGBA PNG with straight alpha.
// cairo's own writer drops the alpha channel of fully opaque images, and the
// asset contract promises RGBA for every picture.
void WritePng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace Art
