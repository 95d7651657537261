#pragma once
#include "engine/core/Ref.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Tutorial {

// The finger guide: its own object slides up the swipe to make, drifting a
// little to the right, while its sprite and the caption fade; it rests a
// moment faded out and starts again, for as long as it plays.
class FingerAnimator : public Engine::Component {
public:
    static constexpr float SwipeSeconds = 1.0f;
    static constexpr float SideDrift = 0.2f;
    static constexpr float LoopRestSeconds = 0.25f;

    // Editor-set: the caption shown with the finger.
    Engine::Ref<Engine::WorldLabel> label;

    // The endless swipe; none before the first set-up and once killed.
    const Engine::Sequence& SwipeAnimation() const { return swipeAnimation; }

    // Stops a playing finger and builds a new swipe rising `targetPositionY`, paused.
    void Setup(float targetPositionY);
    void Play();
    // Kills a playing finger: back at its start position, opaque white, and
    // its caption at the alpha it had at the set-up.
    void Stop();

private:
    Engine::Sequence swipeAnimation;
};

}  // namespace Tutorial
