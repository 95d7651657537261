/*
 * Runs an endless tween sequence that stretches and fades the sprite on its object. Setup builds
 * it paused, Play sets it going, and Stop kills it while it plays; the kill callback resets the
 * sprite, whose size the next Setup reads as its starting point.
 */
#include "game/tutorial/ArrowAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Tutorial {

void ArrowAnimator::Setup(float targetHeight) {
    Stop();
    Engine::SpriteRenderer* sprite = Object().GetComponent<Engine::SpriteRenderer>();
    if (!sprite) {
        Engine::Log::Error("ArrowAnimator: \"" + Object().Name() + "\" has no sprite renderer to stretch");
        return;
    }
    // The first set-up grows from the editor's height, later ones from the 0 a kill leaves.
    const Engine::Vector2 size = sprite->Size();
    const float width = size.x;
    const Engine::Ref<Engine::SpriteRenderer> arrow(sprite);

    // The callbacks hold a checked reference, since the sprite may be gone when they run.
    const auto setHeight = [arrow, width](float height) {
        if (arrow) arrow->SetSize({width, height});
    };
    Engine::Tween stretch = Engine::Tween::FromTo<float>(size.y, targetHeight, StretchSeconds, setHeight)
                                .SetTarget(arrow)
                                .SetEase(Engine::Ease::OutExpo);
    // The two eases keep the arrow visible while it grows: halfway through, OutExpo has covered
    // about 97% of the stretch, while InQuart has faded only 1/16.
    Engine::Tween fade = Engine::RenderTweens::Fade(*sprite, 0, FadeSeconds).SetEase(Engine::Ease::InQuart);

    // Stretch and fade share the first second, so a loop lasts 1.25 seconds with the rest.
    stretchAnimation = Engine::Sequence::Create()
                           .Append(stretch)
                           .Join(fade)
                           .AppendInterval(LoopRestSeconds)
                           .SetLoops(Engine::TweenNode::kEndless, Engine::LoopType::Restart)
                           .OnKill([arrow, width] {
                               if (!arrow) return;
                               arrow->SetColor(Engine::Color::White());
                               arrow->SetSize({width, 0});
                           })
                           .Pause();
}

void ArrowAnimator::Play() { stretchAnimation.Play(); }

// A sequence that was built but never played stays as it is.
void ArrowAnimator::Stop() {
    if (stretchAnimation.IsPlaying()) stretchAnimation.Kill();
}

}  // namespace Tutorial
