#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class SpriteRenderer;
class WorldLabel;

// Tweens of the world's drawables, each stopping when its drawable is destroyed.
class RenderTweens {
public:
    static Tween ColorTo(SpriteRenderer& sprite, Color end, float duration);
    static Tween Fade(SpriteRenderer& sprite, float alpha, float duration);
    // The drawn size of a sprite in the sized draw mode.
    static Tween Size(SpriteRenderer& sprite, Vector2 end, float duration);
    // A float property of the sprite's own material ("_EffectPos").
    static Tween Float(SpriteRenderer& sprite, const std::string& property, float end, float duration);

    static Tween ColorTo(WorldLabel& label, Color end, float duration);
    static Tween Fade(WorldLabel& label, float alpha, float duration);
};

}  // namespace Engine
