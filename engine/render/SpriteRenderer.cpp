/*
 * Draws a sprite as a textured rectangle around its pivot and, with the sweep material, a band of
 * light over it. Size feeds LocalBounds, and Draw hands the same rectangle and transform to both
 * the picture and the light, so they stay aligned.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/render/FrameContext.h"
#include "engine/render/Painter.h"
#include "engine/render/SweepEffect.h"

namespace Engine {

Vector2 SpriteRenderer::Size() const {
    if (drawMode_ == SpriteDrawMode::Sized || !sprite_) return size_;
    return sprite_->SizeInUnits();
}

void SpriteRenderer::SetMaterial(SpriteMaterial material) {
    material_ = material;
    // A position set earlier is kept. Without one GetFloat would give 0, which puts the band at
    // the middle of the sprite instead of at rest.
    if (material == SpriteMaterial::Sweep && !HasFloat(kEffectPos)) SetFloat(kEffectPos, kEffectRest);
}

void SpriteRenderer::SetFloat(const std::string& name, float value) {
    auto it = std::find_if(floats_.begin(), floats_.end(), [&](const auto& entry) { return entry.first == name; });
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace_back(name, value);
}

float SpriteRenderer::GetFloat(const std::string& name) const {
    auto it = std::find_if(floats_.begin(), floats_.end(), [&](const auto& entry) { return entry.first == name; });
    return it != floats_.end() ? it->second : 0.f;
}

bool SpriteRenderer::HasFloat(const std::string& name) const {
    return std::any_of(floats_.begin(), floats_.end(), [&](const auto& entry) { return entry.first == name; });
}

Rect SpriteRenderer::LocalBounds() const {
    const Vector2 size = Size();
    const Vector2 pivot = sprite_ ? sprite_->pivot : Vector2{0.5f, 0.5f};
    // A 2 by 1 sprite with its pivot at 0.5, 0.5 starts at x -1, y -0.5.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(FrameContext& frame) const {
    if (!sprite_ || !sprite_->texture) return;
    // The flip is applied before the object's own transform, so it mirrors about the pivot.
    const Affine2D toScreen = ObjectToScreen(frame) * Affine2D::Scale({flipX_ ? -1.f : 1.f, flipY_ ? -1.f : 1.f});
    const Rect local = LocalBounds();
    if (!frame.painter.DrawTexture(*sprite_->texture, sprite_->region, toScreen, local, color_)) return;
    if (material_ == SpriteMaterial::Sweep)
        frame.sweep.Draw(frame.painter, *sprite_, toScreen, local, GetFloat(kEffectPos), color_.a);
}

}  // namespace Engine
