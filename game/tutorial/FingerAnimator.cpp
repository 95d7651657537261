/*
 * Runs an endless tween sequence that moves the object along a swipe while its sprite and an
 * optional caption fade. Setup records the starting state and builds the sequence paused, Play
 * sets it going, and Stop kills it while it plays, which restores what Setup recorded.
 */
#include "game/tutorial/FingerAnimator.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace Tutorial {

void FingerAnimator::Setup(float targetPositionY) {
    // Must come before the reads below: the kill puts back the position and the caption's alpha,
    // which would otherwise be recorded in mid-swipe.
    Stop();
    Engine::SpriteRenderer* sprite = Object().GetComponent<Engine::SpriteRenderer>();
    if (!sprite) {
        Engine::Log::Error("FingerAnimator: \"" + Object().Name() + "\" has no sprite renderer to show");
        return;
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 startPosition = transform.LocalPosition();
    const Engine::Ref<Engine::SpriteRenderer> finger(sprite);
    const Engine::Ref<Engine::WorldLabel> caption = label;
    const float captionAlpha = caption ? caption->Alpha() : 1.f;

    // Height and drift are separate tweens so that each has its own ease: the finger shoots up
    // early but drifts sideways evenly.
    swipeAnimation =
        Engine::Sequence::Create()
            .Append(Engine::TransformTweens::MoveLocalY(transform, targetPositionY, SwipeSeconds)
                        .SetRelative()
                        .SetEase(Engine::Ease::OutExpo))
            .Join(Engine::TransformTweens::MoveLocalX(transform, SideDrift, SwipeSeconds)
                      .SetRelative()
                      .SetEase(Engine::Ease::Linear))
            .Join(Engine::RenderTweens::Fade(*sprite, 0, SwipeSeconds).SetEase(Engine::Ease::InQuart));
    // Joined before the rest is appended, so that the caption fades with the finger and not during
    // the rest.
    if (caption)
        swipeAnimation.Join(Engine::RenderTweens::Fade(*caption, 0, SwipeSeconds).SetEase(Engine::Ease::InQuart));
    swipeAnimation.AppendInterval(LoopRestSeconds)
        .SetLoops(Engine::TweenNode::kEndless, Engine::LoopType::Restart)
        // The caption gets its alpha back too: a caption killed while faded
        // would otherwise fade from there in every later swipe, or stay unseen.
        .OnKill([finger, startPosition, caption, captionAlpha] {
            // Restored ahead of the finger's check, so that the caption recovers even when the
            // finger is gone.
            if (caption) caption->SetAlpha(captionAlpha);
            if (!finger) return;
            finger->SetColor(Engine::Color::White());
            finger->GetTransform().SetLocalPosition(startPosition);
        })
        .Pause();
}

void FingerAnimator::Play() { swipeAnimation.Play(); }

// A sequence that was built but never played stays as it is.
void FingerAnimator::Stop() {
    if (swipeAnimation.IsPlaying()) swipeAnimation.Kill();
}

}  // namespace Tutorial
