#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/main_game/Ring.h"
#include "game/main_game/ThrowLog.h"

namespace MainGame {

class PrizeField;

// A throw's life, the same in the main game and the tutorial: it takes the
// ring's two callbacks, arms the field under the falling ring and draws the
// ring's front behind that lane's prizes, and once the ring has reported how
// the throw ended, settles it after the landing has been seen (at once for a
// forced failure) by calling its controller's success or failure step. It
// keeps the record of the last throws.
class ThrowSettler {
public:
    // The landing and the failure blink stay on screen this long before a throw is settled.
    static constexpr float SettleDelay = 0.75f;

    struct Steps {
        std::function<void()> onSuccess;
        std::function<void()> onFailure;
        // The level's bonus, for the record; none reads 0.
        std::function<int()> bonusScore;
    };

    // Initializes the ring and takes its callbacks. The settle delay runs on
    // `owner`, so it ends with the controller.
    void Wire(Engine::Component& owner, Ring& ring, PrizeField& field, Steps steps);
    // The success step tells what the throw paid.
    void RecordPoints(long long points) { throws.SetLastPoints(points); }
    const ThrowLog& Throws() const { return throws; }

private:
    void OnRingRise(Engine::Vector3 worldPos);
    void OnRingFallStart(Engine::Vector3 worldPos);
    void OnRingThrowEnd(Ring::ThrowEndType type);
    void RecordThrow(Ring::ThrowEndType type);
    Engine::Routine DelayInvoke(float delay, std::function<void()> onComplete);

    Engine::Component* owner = nullptr;
    Engine::Ref<Ring> ring;
    PrizeField* field = nullptr;
    Steps steps;
    ThrowLog throws;
    Engine::Vector3 fallStart;
    int armedLane = -1;
};

}  // namespace MainGame
