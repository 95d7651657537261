#include "engine/render/SweepEffect.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/DrawList.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

// White with no alpha, as the bytes of an RGBA32 pixel lie in memory.
const Uint32 kUnlit = [] {
    const Uint8 bytes[4] = {255, 255, 255, 0};
    Uint32 pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}();

float CentreOfPlace(int place) {
    return -SweepEffect::kHalfWidth + (1.f + 2 * SweepEffect::kHalfWidth) * place / (SweepEffect::kPlaces - 1);
}

// The sprite's region as RGBA32 pixels halved `halvings` times; none when it
// lies outside its texture or memory runs out.
SurfacePtr RegionAtDetail(SDL_Surface* source, const Rect& region, int halvings) {
    SDL_Rect from{static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.width),
                  static_cast<int>(region.height)};
    if (from.x < 0 || from.y < 0 || from.x + from.w > source->w || from.y + from.h > source->h) return nullptr;
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) return nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    const bool copied = SDL_BlitSurface(source, &from, pixels.get(), nullptr) == 0;
    SDL_SetSurfaceBlendMode(source, mode);
    if (!copied) return nullptr;
    for (int i = 0; i < halvings && pixels; ++i) pixels = HalveRgba(pixels.get());
    return pixels;
}

// The band centred at `centre` over the sprite's alpha, as white whose alpha
// is the light, into `light` (of the alpha's size); the part it lights, or
// an empty rectangle.
SDL_Rect LightAt(const std::vector<Uint8>& alpha, SDL_Surface* light, float centre) {
    const int width = light->w, height = light->h;
    int left = width, top = height, right = -1, bottom = -1;
    const float diagonal = static_cast<float>(width + height);
    // Along a row the band covers a short run of pixels; the rest are unlit
    // white. The run is widened by two pixels either side so that rounding
    // never leaves out a pixel the band touches.
    const int bandStart = static_cast<int>(std::floor(diagonal * (centre - SweepEffect::kHalfWidth))) - 2;
    const int bandEnd = static_cast<int>(std::ceil(diagonal * (centre + SweepEffect::kHalfWidth))) + 2;
    for (int y = 0; y < height; ++y) {
        const Uint8* from = alpha.data() + static_cast<std::size_t>(y) * width;
        auto* to = static_cast<Uint8*>(light->pixels) + y * light->pitch;
        std::fill_n(reinterpret_cast<Uint32*>(to), width, kUnlit);
        const int first = std::max(0, bandStart - (height - y)), last = std::min(width, bandEnd - (height - y));
        for (int x = first; x < last; ++x) {
            const float along = ((x + 0.5f) + (height - y - 0.5f)) / diagonal;
            const float ramp = std::max(0.f, 1.f - std::fabs(along - centre) / SweepEffect::kHalfWidth);
            const Uint8 lit = ToByte(ramp * SweepEffect::kStrength * from[x] / 255.f);
            to[x * 4 + 3] = lit;
            if (lit == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

SweepEffect::SweepEffect(SDL_Renderer* renderer) : renderer_(renderer) {}

SweepEffect::~SweepEffect() {
    while (!bands_.empty()) Forget(bands_.begin());
}

float SweepEffect::BandCentre(float position) { return -kHalfWidth + (1.f - position) / 2.f * (1.f + 2.f * kHalfWidth); }

std::size_t SweepEffect::Textures() const {
    return std::count_if(bands_.begin(), bands_.end(), [](const auto& band) { return band.second.picture != nullptr; });
}

std::size_t SweepEffect::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, band] : bands_)
        if (band.picture) bytes += static_cast<std::size_t>(band.width) * band.height * 4;
    return bytes;
}

void SweepEffect::Forget(std::map<Key, Band>::iterator band) {
    if (band->second.picture) SDL_DestroyTexture(band->second.picture);
    bands_.erase(band);
}

SweepEffect::Band& SweepEffect::BandOf(const Sprite& sprite, int halvings) {
    const Key key{sprite.texture.get(), sprite.region.x, sprite.region.y, sprite.region.width, sprite.region.height};
    auto it = bands_.find(key);
    const bool isCurrent = it != bands_.end() && it->second.texture.lock() == sprite.texture;
    if (isCurrent && it->second.halvings == halvings) return it->second;
    if (it != bands_.end()) Forget(it);  // a new texture at a freed one's address, or a new detail
    for (auto stale = bands_.begin(); stale != bands_.end();) {
        if (stale->second.texture.expired())
            Forget(stale++);
        else
            ++stale;
    }
    Band& band = bands_[key];
    band.texture = sprite.texture;
    band.halvings = halvings;
    // Only the alpha is needed from here on; the decoded picture is let go
    // (read again from its file should anything need it).
    const bool wasHeld = sprite.texture->HoldsPixels();
    SDL_Surface* source = sprite.texture->Pixels();
    SurfacePtr pixels = source ? RegionAtDetail(source, sprite.region, halvings) : nullptr;
    if (!wasHeld) sprite.texture->LetGoOfPixels();
    if (!pixels) return band;  // nothing to light
    band.light.reset(SDL_CreateRGBSurfaceWithFormat(0, pixels->w, pixels->h, 32, SDL_PIXELFORMAT_RGBA32));
    band.picture = band.light ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                  pixels->w, pixels->h)
                              : nullptr;
    if (!band.picture) {
        band.light.reset();
        return band;
    }
    SDL_SetTextureBlendMode(band.picture, SDL_BLENDMODE_BLEND);
    band.width = pixels->w;
    band.height = pixels->h;
    band.alpha.resize(static_cast<std::size_t>(band.width) * band.height);
    for (int y = 0; y < band.height; ++y) {
        const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < band.width; ++x) band.alpha[static_cast<std::size_t>(y) * band.width + x] = row[x * 4 + 3];
    }
    return band;
}

// Works the light at `place` out into the band's texture when another place
// was shown; whether it lights anything there.
bool SweepEffect::Show(Band& band, int place) {
    if (!band.picture) return false;
    if (band.place == place) return band.crop.w > 0;
    band.place = place;
    band.crop = LightAt(band.alpha, band.light.get(), CentreOfPlace(place));
    if (band.crop.w <= 0) return false;
    // One unlit pixel around the crop goes up with it, so that filtering at
    // its edges never reaches the light of an earlier place.
    const int left = std::max(0, band.crop.x - 1), top = std::max(0, band.crop.y - 1);
    const SDL_Rect upload{left, top, std::min(band.width, band.crop.x + band.crop.w + 1) - left,
                          std::min(band.height, band.crop.y + band.crop.h + 1) - top};
    const auto* pixels = static_cast<const Uint8*>(band.light->pixels) + top * band.light->pitch + left * 4;
    if (SDL_UpdateTexture(band.picture, &upload, pixels, band.light->pitch) != 0) {
        band.crop = {};
        return false;
    }
    if (DrawList* list = DrawList::Recording()) list->NoteTexture(band.picture, band.light.get());
    return true;
}

void SweepEffect::Draw(const Painter& painter, const Sprite& sprite, const Affine2D& toScreen, const Rect& local,
                       float position, float alpha) {
    const float centre = BandCentre(position);
    if (centre + kHalfWidth <= 0 || centre - kHalfWidth >= 1 || alpha <= 0 || !sprite.texture) return;
    if (sprite.region.width < 1 || sprite.region.height < 1 || local.width <= 0 || local.height <= 0) return;
    if (sprite.texture->IsArriving()) return;  // its pixels are not here yet: ask again next frame
    Band& band = BandOf(sprite, HalvingsFor(painter.TextureDetail()));
    const float place = (centre + kHalfWidth) / (1.f + 2 * kHalfWidth) * (kPlaces - 1);
    if (!Show(band, std::clamp(static_cast<int>(std::lround(place)), 0, kPlaces - 1))) return;
    // The band's pixels cover the sprite's region (y down) whatever its detail.
    const SDL_Rect& crop = band.crop;
    const float scaleX = local.width / band.width, scaleY = local.height / band.height;
    const Rect lit{local.x + crop.x * scaleX, local.y + (band.height - crop.y - crop.h) * scaleY, crop.w * scaleX,
                   crop.h * scaleY};
    painter.DrawTexture(band.picture, {float(crop.x), float(crop.y), float(crop.w), float(crop.h)}, toScreen, lit,
                        {1, 1, 1, alpha});
}

}  // namespace Engine
