/*
 * Keeps one renderer copy per texture, made when ForRenderer is first asked for it and again when
 * the renderer or the number of halvings changes. ForRenderer tries the direct upload from a file,
 * then a smaller file or pixels halved in memory, and finishes in Uploaded, which lists the
 * texture as live and frees pixels that can be read again. EndFrame and ForgetRenderer work
 * through that shared list to drop copies that are idle or whose renderer is going away.
 */
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/assets/DrawList.h"
#include "engine/assets/Surface.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
// Holds the textures that have a renderer copy: Uploaded adds them, DropUpload and ForgetRenderer
// take them out. The pointers are not owned, so a texture must leave the list before it is
// destroyed.
std::vector<Texture*>& LiveTextures() {
    static std::vector<Texture*> live;
    return live;
}

std::int64_t frameCount = 0;
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string path)
    : surface_(surface), width_(surface ? surface->w : 0), height_(surface ? surface->h : 0), path_(std::move(path)) {}

Texture::Texture(int width, int height, std::string path, Files files, Reader read, Arriving arriving,
                 Uploader upload)
    : files_(std::move(files)),
      read_(std::move(read)),
      arriving_(std::move(arriving)),
      upload_(std::move(upload)),
      width_(width),
      height_(height),
      path_(std::move(path)) {}

Texture::~Texture() {
    DropUpload();
    SDL_FreeSurface(surface_);
}

// The band describes the copy, not the texture, so it is cleared along with it. The uploaded size
// may stay behind, as InUploadedPixels ignores it while `gpu_` is null.
void Texture::DropUpload() {
    if (!gpu_) return;
    SDL_DestroyTexture(gpu_);
    std::erase(LiveTextures(), this);
    gpu_ = nullptr;
    band_ = {};
}

SDL_Surface* Texture::Pixels() {
    if (surface_ || !read_) return surface_;
    if (arriving_) {
        if (arriving_()) return nullptr;  // not here yet: no error, ask again next time
        arriving_ = nullptr;
    }
    SDL_Surface* read = read_(files_[0]);
    // Sprite regions are in pixels of the declared size, so a picture of another size would be cut
    // in the wrong places.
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

// The build's own smaller file when there is one (named in `from`); else the
// pixels, halved here. A smaller file of the wrong size is not used.
SurfacePtr Texture::ReadAtDetail(int halvings, std::filesystem::path& from) {
    if (halvings > 0 && !files_[halvings].empty() && read_) {
        const int scale = 1 << halvings;
        SurfacePtr small(read_(files_[halvings]));
        // Rounding up matches what repeated halving gives: a width of 101 at two halvings is (101
        // + 3) / 4 = 26, as is 101 to 51 to 26.
        if (small && small->w == (width_ + scale - 1) / scale && small->h == (height_ + scale - 1) / scale) {
            from = files_[halvings];
            return small;
        }
        Log::Warning("Texture \"" + path_ + "\": " + files_[halvings].string() +
                     " is not the picture at its size; halving it here");
        // Forgetting the file keeps the warning to one and sends later calls straight to halving.
        files_[halvings].clear();
    }
    SDL_Surface* pixels = Pixels();
    SurfacePtr reduced;
    // Each round halves the previous result, which is freed once the new one is assigned. With no
    // halvings the result stays null, and ForRenderer uses the full pixels itself.
    for (int i = 0; i < halvings && pixels; ++i) reduced = HalveRgba(reduced ? reduced.get() : pixels);
    return reduced;
}

// Straight from the file at the detail, when it can go so; a file that cannot
// is read the usual way from then on, which reports what is wrong with it.
SDL_Texture* Texture::UploadFile(SDL_Renderer* renderer, int halvings, std::filesystem::path& from) {
    // Pixels already in memory are used in preference to decoding the file again.
    if (surface_ || !upload_ || (arriving_ && arriving_())) return nullptr;
    const std::filesystem::path& file = files_[halvings];
    if (file.empty()) return nullptr;
    const int scale = 1 << halvings;
    const int width = (width_ + scale - 1) / scale, height = (height_ + scale - 1) / scale;
    PictureBand band;
    SDL_Texture* uploaded = upload_(renderer, file, width, height, band);
    if (!uploaded) {
        upload_ = nullptr;
        return nullptr;
    }
    band_ = band;
    from = file;
    uploadedWidth_ = width;
    uploadedHeight_ = height;
    return uploaded;
}

SDL_Texture* Texture::ForRenderer(SDL_Renderer* renderer, float detail) {
    const int halvings = HalvingsFor(detail);
    // Stamped before the early return, so that drawing an existing copy also keeps it from
    // counting as idle.
    lastDrawn_ = frameCount;
    // Halvings are compared, not details: 0.3 and 0.5 both mean one halving and share a copy.
    if (gpu_ && owner_ == renderer && HalvingsFor(detail_) == halvings) return gpu_;
    DropUpload();
    owner_ = renderer;
    detail_ = detail;
    std::filesystem::path from;
    if ((gpu_ = UploadFile(renderer, halvings, from))) return Uploaded(from, nullptr);
    SurfacePtr reduced = ReadAtDetail(halvings, from);
    // A null `reduced` is expected only at full detail; after a halving was asked for, it means
    // failure.
    SDL_Surface* upload = reduced ? reduced.get() : halvings == 0 ? Pixels() : nullptr;
    if (!upload) return nullptr;  // unreadable: told once when read
    // Pixels halved here match no file, so `from` stays empty for them and the draw list is given
    // the pixels instead.
    if (halvings == 0 && read_) from = files_[0];
    gpu_ = SDL_CreateTextureFromSurface(renderer, upload);
    if (!gpu_) {
        Log::Error("Texture \"" + path_ + "\" cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    uploadedWidth_ = upload->w;
    uploadedHeight_ = upload->h;
    return Uploaded(from, upload);
}

// The renderer's copy, made from `from` (or, with no file, from `pixels`).
SDL_Texture* Texture::Uploaded(const std::filesystem::path& from, SDL_Surface* pixels) {
    // The list must be told before LetGoOfPixels below, because `pixels` may be the very surface
    // that call frees.
    if (DrawList* list = DrawList::Recording()) {
        if (from.empty())
            list->NoteTexture(gpu_, pixels);
        else
            list->NoteTexture(gpu_, from);
    }
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    LiveTextures().push_back(this);
    LetGoOfPixels();
    return gpu_;
}

void Texture::LetGoOfPixels() {
    if (!read_) return;  // made from pixels: they are all there is
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

Rect Texture::InUploadedPixels(const Rect& region) const {
    if (!gpu_ || width_ <= 0 || height_ <= 0 || (uploadedWidth_ == width_ && uploadedHeight_ == height_)) return region;
    // With a 200 x 100 picture uploaded at 100 x 50, a region at (40, 20) of 60 x 30 becomes (20,
    // 10) of 30 x 15.
    const float sx = static_cast<float>(uploadedWidth_) / width_, sy = static_cast<float>(uploadedHeight_) / height_;
    return {region.x * sx, region.y * sy, region.width * sx, region.height * sy};
}

void Texture::EndFrame() {
    if (++frameCount % kUploadCheckFrames != 0) return;
    // Collected first, because DropUpload erases from the live list and would upset a loop over
    // it. A copy last drawn in frame 10 survives the check at 600 (590 frames) and goes at 660
    // (650).
    std::vector<Texture*> idle;
    for (Texture* texture : LiveTextures())
        if (frameCount - texture->lastDrawn_ > kKeepUploadFrames) idle.push_back(texture);
    for (Texture* texture : idle) texture->DropUpload();
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    auto& live = LiveTextures();
    for (auto it = live.begin(); it != live.end();) {
        Texture* texture = *it;
        if (texture->owner_ == renderer) {
            // Done by hand rather than through DropUpload, whose erase would invalidate `it`. It
            // has to run while the renderer still exists, since destroying a renderer in SDL frees
            // its textures too.
            SDL_DestroyTexture(texture->gpu_);
            texture->gpu_ = nullptr;
            texture->owner_ = nullptr;
            texture->band_ = {};
            it = live.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
