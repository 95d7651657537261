#include "engine/render/SweepEffect.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/DrawList.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Surface.h"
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

// The band centred at `centre` over the sprite's pixels, as white whose
// alpha is the light; none when it lights nothing.
SDL_Surface* LightAt(SDL_Surface* source, const Rect& region, float centre, SDL_Rect& crop) {
    const int x0 = static_cast<int>(region.x), y0 = static_cast<int>(region.y);
    const int width = static_cast<int>(region.width), height = static_cast<int>(region.height);
    if (x0 < 0 || y0 < 0 || x0 + width > source->w || y0 + height > source->h) return nullptr;
    const bool isRgba = source->format->format == SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* rgba = isRgba ? source : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* light = rgba ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (!light) {
        if (!isRgba) SDL_FreeSurface(rgba);
        return nullptr;
    }
    int left = width, top = height, right = -1, bottom = -1;
    const float diagonal = static_cast<float>(width + height);
    // Along a row the band covers a short run of pixels; the rest are unlit
    // white. The run is widened by two pixels either side so that rounding
    // never leaves out a pixel the band touches.
    const int bandStart = static_cast<int>(std::floor(diagonal * (centre - SweepEffect::kHalfWidth))) - 2;
    const int bandEnd = static_cast<int>(std::ceil(diagonal * (centre + SweepEffect::kHalfWidth))) + 2;
    for (int y = 0; y < height; ++y) {
        const auto* from = static_cast<const Uint8*>(rgba->pixels) + (y0 + y) * rgba->pitch + x0 * 4;
        auto* to = static_cast<Uint8*>(light->pixels) + y * light->pitch;
        std::fill_n(reinterpret_cast<Uint32*>(to), width, kUnlit);
        const int first = std::max(0, bandStart - (height - y)), last = std::min(width, bandEnd - (height - y));
        for (int x = first; x < last; ++x) {
            const float along = ((x + 0.5f) + (height - y - 0.5f)) / diagonal;
            const float ramp = std::max(0.f, 1.f - std::fabs(along - centre) / SweepEffect::kHalfWidth);
            const Uint8 alpha = ToByte(ramp * SweepEffect::kStrength * from[x * 4 + 3] / 255.f);
            to[x * 4 + 3] = alpha;
            if (alpha == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (!isRgba) SDL_FreeSurface(rgba);
    if (right < 0) {
        SDL_FreeSurface(light);
        return nullptr;
    }
    crop = {left, top, right - left + 1, bottom - top + 1};
    return light;
}

}  // namespace

SweepEffect::SweepEffect(SDL_Renderer* renderer) : renderer_(renderer) {}

SweepEffect::~SweepEffect() {
    while (!bands_.empty()) Forget(bands_.begin());
}

float SweepEffect::BandCentre(float position) { return -kHalfWidth + (1.f - position) / 2.f * (1.f + 2.f * kHalfWidth); }

void SweepEffect::Forget(std::map<Key, Band>::iterator band) {
    for (const Picture& picture : band->second.places) SDL_DestroyTexture(picture.texture);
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
    band.places.resize(kPlaces);
    band.isMade.resize(kPlaces, false);
    return band;
}

const SweepEffect::Picture& SweepEffect::PictureAt(Band& band, const Sprite& sprite, int place) {
    Picture& picture = band.places[place];
    if (band.isMade[place]) return picture;
    band.isMade[place] = true;
    SDL_Rect crop{};
    SDL_Surface* pixels = sprite.texture->Pixels();
    SDL_Surface* light = pixels ? LightAt(pixels, sprite.region, CentreOfPlace(place), crop) : nullptr;
    if (!light) return picture;
    MakePicture(light, crop, band.halvings, picture);
    SDL_FreeSurface(light);
    return picture;
}

void SweepEffect::MakePicture(SDL_Surface* light, SDL_Rect crop, int halvings, Picture& picture) const {
    SurfacePtr cropped(SDL_CreateRGBSurfaceWithFormat(0, crop.w, crop.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!cropped) return;
    SDL_SetSurfaceBlendMode(light, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(light, &crop, cropped.get(), nullptr);
    for (int i = 0; i < halvings && cropped; ++i) cropped = HalveRgba(cropped.get());
    if (!cropped) return;
    picture.texture = SDL_CreateTextureFromSurface(renderer_, cropped.get());
    if (DrawList* list = DrawList::Recording(); list && picture.texture) list->NoteTexture(picture.texture, cropped.get());
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    picture.crop = {float(crop.x), float(crop.y), float(crop.w), float(crop.h)};
    picture.width = static_cast<float>(cropped->w);
    picture.height = static_cast<float>(cropped->h);
}

void SweepEffect::Draw(const Painter& painter, const Sprite& sprite, const Affine2D& toScreen, const Rect& local,
                       float position, float alpha) {
    const float centre = BandCentre(position);
    if (centre + kHalfWidth <= 0 || centre - kHalfWidth >= 1 || alpha <= 0 || !sprite.texture) return;
    if (sprite.region.width < 1 || sprite.region.height < 1 || local.width <= 0 || local.height <= 0) return;
    Band& band = BandOf(sprite, HalvingsFor(painter.TextureDetail()));
    const float place = (centre + kHalfWidth) / (1.f + 2 * kHalfWidth) * (kPlaces - 1);
    const Picture& picture = PictureAt(band, sprite, std::clamp(static_cast<int>(std::lround(place)), 0, kPlaces - 1));
    if (!picture.texture) return;
    const float scaleX = local.width / sprite.region.width, scaleY = local.height / sprite.region.height;
    const Rect lit{local.x + picture.crop.x * scaleX,
                   local.y + (sprite.region.height - picture.crop.y - picture.crop.height) * scaleY,
                   picture.crop.width * scaleX, picture.crop.height * scaleY};
    painter.DrawTexture(picture.texture, {0, 0, picture.width, picture.height}, toScreen, lit,
                        {1, 1, 1, alpha});
}

}  // namespace Engine
