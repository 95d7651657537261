#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Surface.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
std::vector<Texture*>& LiveTextures() {
    static std::vector<Texture*> live;
    return live;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string path)
    : surface_(surface), width_(surface ? surface->w : 0), height_(surface ? surface->h : 0), path_(std::move(path)) {}

Texture::Texture(int width, int height, std::string path, Reader read, Arriving arriving)
    : read_(std::move(read)), arriving_(std::move(arriving)), width_(width), height_(height), path_(std::move(path)) {}

Texture::~Texture() {
    DropUpload();
    SDL_FreeSurface(surface_);
}

void Texture::DropUpload() {
    if (!gpu_) return;
    SDL_DestroyTexture(gpu_);
    std::erase(LiveTextures(), this);
    gpu_ = nullptr;
}

SDL_Surface* Texture::Pixels() {
    if (surface_ || !read_) return surface_;
    if (arriving_) {
        if (arriving_()) return nullptr;  // not here yet: no error, ask again next time
        arriving_ = nullptr;
    }
    SDL_Surface* read = read_();
    if (read && (read->w != width_ || read->h != height_)) {
        Log::Error("Texture \"" + path_ + "\" is " + std::to_string(read->w) + " x " + std::to_string(read->h) +
                   " on disk, not " + std::to_string(width_) + " x " + std::to_string(height_) + "; it is not drawn");
        SDL_FreeSurface(read);
        read = nullptr;
    }
    if (!read) read_ = nullptr;  // one error, not one a frame
    surface_ = read;
    return surface_;
}

SDL_Texture* Texture::ForRenderer(SDL_Renderer* renderer, float detail) {
    const int halvings = HalvingsFor(detail);
    if (gpu_ && owner_ == renderer && HalvingsFor(detail_) == halvings) return gpu_;
    DropUpload();
    owner_ = renderer;
    detail_ = detail;
    SDL_Surface* pixels = Pixels();
    if (!pixels) return nullptr;
    SurfacePtr reduced;
    for (int i = 0; i < halvings; ++i) reduced = HalveRgba(reduced ? reduced.get() : pixels);
    SDL_Surface* upload = reduced ? reduced.get() : pixels;
    gpu_ = upload ? SDL_CreateTextureFromSurface(renderer, upload) : nullptr;
    if (!gpu_) {
        Log::Error("Texture \"" + path_ + "\" cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    uploadedWidth_ = upload->w;
    uploadedHeight_ = upload->h;
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    LiveTextures().push_back(this);
    if (read_) {  // read again when needed
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return gpu_;
}

Rect Texture::InUploadedPixels(const Rect& region) const {
    if (!gpu_ || width_ <= 0 || height_ <= 0 || (uploadedWidth_ == width_ && uploadedHeight_ == height_)) return region;
    const float sx = static_cast<float>(uploadedWidth_) / width_, sy = static_cast<float>(uploadedHeight_) / height_;
    return {region.x * sx, region.y * sy, region.width * sx, region.height * sy};
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    auto& live = LiveTextures();
    for (auto it = live.begin(); it != live.end();) {
        Texture* texture = *it;
        if (texture->owner_ == renderer) {
            SDL_DestroyTexture(texture->gpu_);
            texture->gpu_ = nullptr;
            texture->owner_ = nullptr;
            it = live.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
