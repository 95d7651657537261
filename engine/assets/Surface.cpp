#include "engine/assets/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfacePtr HalveRgba(const SDL_Surface* source) {
    if (!source || source->format->format != SDL_PIXELFORMAT_RGBA32 || source->w < 1 || source->h < 1) return nullptr;
    const int width = (source->w + 1) / 2, height = (source->h + 1) / 2;
    SurfacePtr halved(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!halved) return nullptr;
    const auto* in = static_cast<const std::uint8_t*>(source->pixels);
    auto* out = static_cast<std::uint8_t*>(halved->pixels);
    for (int y = 0; y < height; ++y) {
        const int rows[2] = {2 * y, std::min(2 * y + 1, source->h - 1)};
        for (int x = 0; x < width; ++x) {
            const int columns[2] = {2 * x, std::min(2 * x + 1, source->w - 1)};
            std::uint32_t weighted[3] = {0, 0, 0}, alpha = 0;
            for (int row : rows)
                for (int column : columns) {
                    const std::uint8_t* p = in + row * source->pitch + column * 4;
                    for (int c = 0; c < 3; ++c) weighted[c] += std::uint32_t{p[c]} * p[3];
                    alpha += p[3];
                }
            std::uint8_t* q = out + y * halved->pitch + x * 4;
            for (int c = 0; c < 3; ++c) q[c] = alpha ? static_cast<std::uint8_t>((weighted[c] + alpha / 2) / alpha) : 0;
            q[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return halved;
}

int HalvingsFor(float detail) {
    if (detail <= 0.25f) return 2;
    if (detail <= 0.5f) return 1;
    return 0;
}

}  // namespace Engine
