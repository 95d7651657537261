/*
 * Layers an endless scale tween over the base class's press feedback. Awake builds the sequence
 * paused, and Play or a release sets it going. A press pauses it, while Stop and destruction kill
 * it.
 */
#include "game/util/RepeatScalingButtonAnimator.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace Util {

void RepeatScalingButtonAnimator::Awake() {
    PressedButtonAnimator::Awake();
    auto breath = Engine::TransformTweens::Scale(GetTransform(), scale, time).SetEase(ease);
    // Yoyo plays every second loop backwards: by default 0.4 s up and 0.4 s back, so a full breath
    // takes 0.8 s.
    scaleAnimation = Engine::Sequence::Create()
                         .Append(breath)
                         .SetLoops(Engine::TweenNode::kEndless, Engine::LoopType::Yoyo)
                         .SetTarget(Object().weak_from_this())
                         .Pause();
}

void RepeatScalingButtonAnimator::OnDestroy() {
    scaleAnimation.Kill();
    PressedButtonAnimator::OnDestroy();
}

void RepeatScalingButtonAnimator::Play() { scaleAnimation.Play(); }

void RepeatScalingButtonAnimator::Stop() { scaleAnimation.Kill(); }

void RepeatScalingButtonAnimator::OnPress() {
    // Pausing comes first, or the running tween would overwrite the pressed scale.
    scaleAnimation.Pause();
    PressedButtonAnimator::OnPress();
}

// Back to the original scale first, so the breath restarts from it.
void RepeatScalingButtonAnimator::OnRelease() {
    PressedButtonAnimator::OnRelease();
    scaleAnimation.Restart();
}

}  // namespace Util
