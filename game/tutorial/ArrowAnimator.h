#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Tutorial {

// The arrow guide: the sprite on its own object (drawn in the sized mode)
// stretches up to the target's height while it fades, rests a moment faded
// out, and starts again, for as long as it plays.
class ArrowAnimator : public Engine::Component {
public:
    static constexpr float StretchSeconds = 1.0f;
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float LoopRestSeconds = 0.25f;

    // The endless stretch; none before the first set-up and once killed.
    const Engine::Sequence& StretchAnimation() const { return stretchAnimation; }

    // Stops a playing arrow and builds a new one towards `targetHeight`, paused.
    void Setup(float targetHeight);
    void Play();
    // Kills a playing arrow, leaving it invisible: no height, opaque white.
    void Stop();

private:
    Engine::Sequence stretchAnimation;
};

}  // namespace Tutorial
