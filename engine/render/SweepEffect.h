#pragma once
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <SDL_rect.h>
#include <SDL_stdinc.h>

#include "engine/assets/Surface.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class Painter;
class Texture;
struct Sprite;

// The sweep material: a soft diagonal band of white light laid over a
// sprite, masked by the sprite's own alpha. Each sprite keeps its alpha at
// the detail it is drawn at and one texture of that size; when the band
// moves to another of its places along its path, the light there is worked
// out into the texture (only the part it lights, cropped), and a frame draws
// that crop: a single small copy with plain alpha blending, which even the
// software renderer does on its fast path. It is drawn through the sprite's
// own map, so the band turns and flips with the sprite.
class SweepEffect {
public:
    static constexpr float kHalfWidth = 0.14f;  // of the diagonal, either side of the band's centre
    static constexpr float kStrength = 0.7f;    // the light's opacity at the band's centre
    static constexpr int kPlaces = 80;          // steps of the band along its path

    explicit SweepEffect(SDL_Renderer* renderer);
    ~SweepEffect();
    SweepEffect(const SweepEffect&) = delete;
    SweepEffect& operator=(const SweepEffect&) = delete;

    // The band's centre along the diagonal from the lower-left corner (0) to
    // the upper-right (1): position 1 is at rest beyond the lower-left corner,
    // -1 beyond the upper-right one.
    static float BandCentre(float position);

    void Draw(const Painter& painter, const Sprite& sprite, const Affine2D& toScreen, const Rect& local,
              float position, float alpha);

    // The renderer's textures the bands hold, and their bytes of pixels.
    std::size_t Textures() const;
    std::size_t TextureBytes() const;

private:
    struct Band {
        std::weak_ptr<Texture> texture;
        int halvings = 0;
        int width = 0, height = 0;   // of the sprite's region at this detail
        std::vector<Uint8> alpha;    // the sprite's, row by row; empty: nothing to light
        SurfacePtr light;            // the light at the place shown, white with that alpha
        SDL_Texture* picture = nullptr;
        int place = -1;              // shown in `picture`; -1: none yet
        SDL_Rect crop{};             // of `light` that it lights; empty: nothing
    };
    using Key = std::tuple<const Texture*, float, float, float, float>;

    Band& BandOf(const Sprite& sprite, int halvings);
    bool Show(Band& band, int place);
    void Forget(std::map<Key, Band>::iterator band);

    SDL_Renderer* renderer_;
    std::map<Key, Band> bands_;
};

}  // namespace Engine
