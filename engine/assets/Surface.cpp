/*
 * Shrinks RGBA32 pictures to half size on the CPU and decides how many such steps suit a requested
 * detail. HalveRgba walks the output pixel by pixel and passes the four source pixels under each
 * to MeanOfBlock, which weights colour by alpha. Nothing is shared between calls, and the result
 * belongs to the caller through SurfacePtr.
 */
#include "engine/assets/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

namespace {
// One pixel from up to four (a, b from the upper row, c, d from the lower).
void MeanOfBlock(const std::uint8_t* a, const std::uint8_t* b, const std::uint8_t* c, const std::uint8_t* d,
                 std::uint8_t* out) {
    const std::uint32_t alpha = std::uint32_t{a[3]} + b[3] + c[3] + d[3];
    if (alpha == 4 * 255) {  // opaque, most of the art: a plain mean
        for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>((std::uint32_t{a[k]} + b[k] + c[k] + d[k] + 2) / 4);
        out[3] = 255;
        return;
    }
    // A fully transparent block has no weights, so it must leave here: the division by `alpha`
    // below would be by zero.
    if (alpha == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    // One opaque pixel of value 200 beside three transparent ones gives 200 * 255 / 255 = 200, not
    // 50; only its alpha drops, to (255 + 2) / 4 = 64.
    for (int k = 0; k < 3; ++k) {
        const std::uint32_t weighted = std::uint32_t{a[k]} * a[3] + std::uint32_t{b[k]} * b[3] +
                                       std::uint32_t{c[k]} * c[3] + std::uint32_t{d[k]} * d[3];
        out[k] = static_cast<std::uint8_t>((weighted + alpha / 2) / alpha);
    }
    out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
}
}  // namespace

SurfacePtr HalveRgba(const SDL_Surface* source) {
    if (!source || source->format->format != SDL_PIXELFORMAT_RGBA32 || source->w < 1 || source->h < 1) return nullptr;
    const int width = (source->w + 1) / 2, height = (source->h + 1) / 2;
    SurfacePtr halved(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!halved) return nullptr;
    const auto* in = static_cast<const std::uint8_t*>(source->pixels);
    auto* out = static_cast<std::uint8_t*>(halved->pixels);
    const int lastColumn = source->w - 1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* upper = in + 2 * y * source->pitch;
        // In an odd height the last row pairs with itself rather than reading past the end;
        // `right` does the same for columns. A width of 5 gives 3 pixels, the third from column 4
        // twice.
        const std::uint8_t* lower = in + std::min(2 * y + 1, source->h - 1) * source->pitch;
        std::uint8_t* row = out + y * halved->pitch;
        for (int x = 0; x < width; ++x) {
            const int left = 2 * x * 4, right = std::min(2 * x + 1, lastColumn) * 4;
            MeanOfBlock(upper + left, upper + right, lower + left, lower + right, row + x * 4);
        }
    }
    return halved;
}

// Rounds towards the larger copy: 0.3 gives one halving, since two would leave fewer pixels than
// are shown.
int HalvingsFor(float detail) {
    if (detail <= 0.25f) return 2;
    if (detail <= 0.5f) return 1;
    return 0;
}

}  // namespace Engine
