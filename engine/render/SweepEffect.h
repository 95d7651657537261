#pragma once
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class Painter;
class Texture;
struct Sprite;

// The sweep material: a soft diagonal band of white light laid over a
// sprite, masked by the sprite's own alpha. The band's pictures are made
// once per sprite at many places along its path (each cropped to where it
// lights anything), and a frame draws the nearest one: a single small copy
// with plain alpha blending, which even the software renderer does on its
// fast path. It is drawn through the sprite's own map, so the band turns
// and flips with the sprite.
class SweepEffect {
public:
    static constexpr float kHalfWidth = 0.14f;  // of the diagonal, either side of the band's centre
    static constexpr float kStrength = 0.7f;    // the light's opacity at the band's centre
    static constexpr int kPlaces = 80;          // pictures of the band along its path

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

private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // none: the band lights nothing there
        Rect crop;                       // in the sprite's region, texture pixels, y down
        float width = 0, height = 0;     // of the picture, halved at a lower detail
    };
    struct Band {
        std::weak_ptr<Texture> texture;
        int halvings = 0;
        std::vector<Picture> places;
        std::vector<bool> isMade;
    };
    using Key = std::tuple<const Texture*, float, float, float, float>;

    Band& BandOf(const Sprite& sprite, int halvings);
    const Picture& PictureAt(Band& band, const Sprite& sprite, int place);
    void MakePicture(SDL_Surface* light, SDL_Rect crop, int halvings, Picture& picture) const;
    void Forget(std::map<Key, Band>::iterator band);

    SDL_Renderer* renderer_;
    std::map<Key, Band> bands_;
};

}  // namespace Engine
