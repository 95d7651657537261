#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/PictureBand.h"
#include "engine/assets/Surface.h"
#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Engine {

// Pixels (RGBA), turned into a renderer texture on first draw. A texture
// that can read its pixels (again) reads them only when they are needed and
// lets them go once the renderer holds its copy, so a picture is never kept
// twice and one never drawn costs nothing but its size. Its files: its own,
// and the same picture at half and at a quarter of its size where the build
// made them, so a small window reads small files and halves nothing. A file
// that can go to the renderer as it is decoded does so, a few rows at a time:
// the pixels are then never held whole beside the renderer's copy. A file
// that leaves out a band of identical columns or rows is uploaded so, and
// drawn whole by the painter from the band it records (UploadedBand): the
// texture keeps its whole size, and its pixels are always the whole picture.
class Texture {
public:
    using Files = std::array<std::filesystem::path, 3>;  // by halvings; empty: not made
    using Reader = std::function<SDL_Surface*(const std::filesystem::path& file)>;  // fresh RGBA pixels, or null
    using Arriving = std::function<bool()>;  // whether the file is still on its way
    // A renderer texture of the file's pixels when the file is a picture of
    // that size (whole, once `band`, set from the file, is put back) that can
    // be decoded straight into one; else null, nothing logged.
    using Uploader = std::function<SDL_Texture*(SDL_Renderer* renderer, const std::filesystem::path& file, int width,
                                                int height, PictureBand& band)>;
    explicit Texture(SDL_Surface* surface, std::string path = {});  // takes ownership, keeps them
    // Read on demand; while `arriving` says so, not read at all (and not drawn).
    Texture(int width, int height, std::string path, Files files, Reader read, Arriving arriving = {},
            Uploader upload = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Path() const { return path_; }

    // The pixels in memory, read if they are not (null when that fails:
    // logged once, and the texture draws nothing from then on).
    SDL_Surface* Pixels();
    bool HoldsPixels() const { return surface_ != nullptr; }
    // Frees the pixels in memory when they can be read again from the file.
    void LetGoOfPixels();
    // Whether its file has not arrived yet: drawn as nothing, or a placeholder.
    bool IsArriving() const { return !surface_ && !gpu_ && arriving_ && arriving_(); }

    // The renderer's copy of the pixels, made once per renderer and detail:
    // a detail of 1/2 or 1/4 keeps a copy halved once or twice, for an output
    // that shows the picture at most that large.
    SDL_Texture* ForRenderer(SDL_Renderer* renderer, float detail = 1.f);
    // `region` of this texture's own pixels in the pixels of the renderer's
    // copy, the band it leaves out put back.
    Rect InUploadedPixels(const Rect& region) const;
    // The band the renderer's copy leaves out, in its pixels: none for most.
    const PictureBand& UploadedBand() const { return band_; }
    // Called by a renderer that is going away: its textures die with it.
    static void ForgetRenderer(SDL_Renderer* renderer);
    bool IsUploaded() const { return gpu_ != nullptr; }

    // A renderer's copy not drawn for this many frames is let go, and made
    // again when next drawn: a popup hidden long, a picture a kept object
    // holds but no longer shows. Looked for every kUploadCheckFrames.
    static constexpr int kKeepUploadFrames = 600;
    static constexpr int kUploadCheckFrames = 60;
    // Called once a frame has drawn everything.
    static void EndFrame();

private:
    void DropUpload();
    SurfacePtr ReadAtDetail(int halvings, std::filesystem::path& from);
    SDL_Texture* UploadFile(SDL_Renderer* renderer, int halvings, std::filesystem::path& from);
    SDL_Texture* Uploaded(const std::filesystem::path& from, SDL_Surface* pixels);

    SDL_Surface* surface_ = nullptr;
    Files files_;
    Reader read_;
    Arriving arriving_;
    Uploader upload_;
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    float detail_ = 1.f;
    int width_ = 0, height_ = 0;
    int uploadedWidth_ = 0, uploadedHeight_ = 0;  // with its band put back
    PictureBand band_;
    std::int64_t lastDrawn_ = 0;  // the frame, by EndFrame's count
    std::string path_;
};

// A region of a texture with a pivot (0..1 from the bottom left) and a scale.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect region;                   // in texture pixels, y from the top
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;
    std::string path;

    Vector2 SizeInUnits() const { return {region.width / pixelsPerUnit, region.height / pixelsPerUnit}; }
};

}  // namespace Engine
