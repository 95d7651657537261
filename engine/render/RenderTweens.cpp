/*
 * Builds tweens that read a drawable's value through a getter and write it back through a setter
 * as time runs. Properties with their own accessors go through ComponentTween as member pointers,
 * while a named material property needs hand-made lambdas that carry the name.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/ComponentTween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldLabel.h"

namespace Engine {

Tween RenderTweens::ColorTo(SpriteRenderer& sprite, Color end, float duration) {
    return ComponentTween(sprite, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, end, duration);
}

Tween RenderTweens::Fade(SpriteRenderer& sprite, float alpha, float duration) {
    return ComponentTween(sprite, &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha, alpha, duration);
}

Tween RenderTweens::Size(SpriteRenderer& sprite, Vector2 end, float duration) {
    return ComponentTween(sprite, &SpriteRenderer::Size, &SpriteRenderer::SetSize, end, duration);
}

Tween RenderTweens::Float(SpriteRenderer& sprite, const std::string& property, float end, float duration) {
    SpriteRenderer* owner = &sprite;
    // The name is captured by value, since the caller's string may be gone while the tween still
    // runs. The sprite is captured as a bare pointer.
    Tween tween = Tween::To<float>([owner, property] { return owner->GetFloat(property); },
                                   [owner, property](float value) { owner->SetFloat(property, value); }, end,
                                   duration);
    // The weak target ties the tween to the sprite's life. A sprite not owned by a shared pointer
    // yields an expired one and no target is set, so it must outlive the tween.
    if (auto target = sprite.weak_from_this(); !target.expired()) tween.SetTarget(target);
    return tween;
}

Tween RenderTweens::ColorTo(WorldLabel& label, Color end, float duration) {
    return ComponentTween(label, &WorldLabel::GetColor, &WorldLabel::SetColor, end, duration);
}

Tween RenderTweens::Fade(WorldLabel& label, float alpha, float duration) {
    return ComponentTween(label, &WorldLabel::Alpha, &WorldLabel::SetAlpha, alpha, duration);
}

}  // namespace Engine
