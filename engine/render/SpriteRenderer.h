#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

struct Sprite;

enum class SpriteDrawMode {
    Simple,  // the sprite's own size in world units
    Sized,   // stretched to a size that can be set (and tweened)
};

enum class SpriteMaterial {
    Default,
    Sweep,  // a band of light crosses the picture, placed by the float "_EffectPos"
};

// A sprite in the world at its object's position, rotation and scale.
class SpriteRenderer : public WorldRenderer {
public:
    static constexpr const char* kEffectPos = "_EffectPos";
    static constexpr float kEffectRest = 1.f;  // the sweep's band waits beyond the lower-left corner

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // The drawn size in world units: the set one when sized, else the sprite's.
    Vector2 Size() const;
    void SetSize(Vector2 size) { size_ = size; }

    // This renderer's own copy of its material and its float properties.
    SpriteMaterial Material() const { return material_; }
    void SetMaterial(SpriteMaterial material);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;  // 0 when never set
    bool HasFloat(const std::string& name) const;

    // The drawn rectangle around the pivot, in the object's units.
    Rect LocalBounds() const;
    void Draw(FrameContext& frame) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
    SpriteMaterial material_ = SpriteMaterial::Default;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace Engine
