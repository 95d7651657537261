#pragma once
#include <cairo.h>

#include <filesystem>

namespace Art {

// The 200 x 200 pictures of the skin list: a ring skin shows its whole ring,
// a background skin a miniature of its stall with the shelves, a prize skin
// a group of its prizes. Background and prize thumbnails are composed from
// the written assets, so they show exactly what the game shows.
class ThumbnailPainter {
public:
    static constexpr int Size = 200;
    static void Draw(cairo_t* cr, const std::filesystem::path& assets, int skinId);

private:
    static void Ring(cairo_t* cr, int skinId);
    static void Background(cairo_t* cr, const std::filesystem::path& assets, int skinId);
    static void Prizes(cairo_t* cr, const std::filesystem::path& assets, int skinId);
};

}  // namespace Art
