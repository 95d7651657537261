#pragma once
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "game/util/PressedButtonAnimator.h"

namespace Util {

// A breathing button: it scales up to `scale` and back without end to draw
// attention. Nothing moves until Play or the first release; a press holds it
// at 90%, a release starts the breath again from the original scale, and
// Stop ends it for good.
class RepeatScalingButtonAnimator : public PressedButtonAnimator {
public:
    // Editor-set.
    Engine::AnimationCurve ease = Engine::AnimationCurve::Linear();
    float time = 0.4f;    // seconds of one half-breath
    float scale = 1.05f;  // the uniform local scale at the top of a breath

    const Engine::Sequence& ScaleAnimation() const { return scaleAnimation; }

    void Play();
    // The button keeps the scale it has now; neither Play nor a release
    // starts the breathing again.
    void Stop();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence scaleAnimation;
};

}  // namespace Util
