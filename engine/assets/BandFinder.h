#pragma once
#include <filesystem>

#include "engine/assets/PictureBand.h"

namespace Engine {

// What the build leaves out of a picture: the longest run of identical
// columns, and of identical rows, whose cut (the run less a margin each side)
// saves at least `fewestBytes`. None for a picture that is not RGBA32 or has
// no such run.
PictureBand FindBand(const SDL_Surface* whole, int fewestBytes);
// The picture without the band (RGBA32); null when out of memory or the band does not fit it.
SurfacePtr StoredPicture(const SDL_Surface* whole, const PictureBand& band);
// Writes `stored` as a PNG, `band` (when it cuts) recorded in a chunk right after the header.
bool SavePngWithBand(const SDL_Surface* stored, const PictureBand& band, const std::filesystem::path& file);

}  // namespace Engine
