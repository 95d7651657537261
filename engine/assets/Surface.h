#pragma once
#include <memory>

struct SDL_Surface;

namespace Engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An RGBA32 picture at half its size (odd sizes round up), each pixel the
// mean of the two-by-two block it covers. Colours are weighted by their
// alpha, so transparent neighbours never darken an edge. Null when the
// source is not RGBA32 or memory runs out.
SurfacePtr HalveRgba(const SDL_Surface* source);

// How many halvings keep a picture at `detail` of its size: 0 for full
// detail, 1 down to a half, 2 down to a quarter (the least kept).
int HalvingsFor(float detail);

}  // namespace Engine
