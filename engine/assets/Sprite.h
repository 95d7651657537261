#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Engine {

// Pixels in memory (RGBA), turned into a renderer texture on first draw.
class Texture {
public:
    Texture(SDL_Surface* surface, std::string path);  // takes ownership
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Surface* Surface() const { return surface_; }
    const std::string& Path() const { return path_; }

    // The renderer's copy of the pixels, created once per renderer.
    SDL_Texture* ForRenderer(SDL_Renderer* renderer);
    // Called by a renderer that is going away: its textures die with it.
    static void ForgetRenderer(SDL_Renderer* renderer);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_ = 0, height_ = 0;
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
