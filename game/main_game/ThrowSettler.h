#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/main_game/Ring.h"

namespace MainGame {

class PrizeField;

// A throw's life, the same in the main game and the tutorial: it takes the
// ring's two callbacks, arms the field under the falling ring and draws the
// ring's front behind that lane's prizes, and once the ring has reported how
// the throw ended, settles it after the landing has been seen (at once for a
// forced failure) by calling its controller's success or failure step.
class ThrowSettler {
public:
    // The landing and the failure blink stay on screen this long before a throw is settled.
    static constexpr float SettleDelay = 0.75f;

    struct Steps {
        std::function<void()> onSuccess;
        std::function<void()> onFailure;
    };

    // Initializes the ring and takes its callbacks. The settle delay runs on
    // `owner`, so it ends with the controller.
    void Wire(Engine::Component& owner, Ring& ring, PrizeField& field, Steps steps);

private:
    void OnRingRise(Engine::Vector3 worldPos);
    void OnRingFallStart(Engine::Vector3 worldPos);
    void OnRingThrowEnd(Ring::ThrowEndType type);
    Engine::Routine DelayInvoke(float delay, std::function<void()> onComplete);

    Engine::Component* owner = nullptr;
    Engine::Ref<Ring> ring;
    PrizeField* field = nullptr;
    Steps steps;
};

}  // namespace MainGame
