#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/util/CountdownTimer.h"

namespace Title {

// The free present of the title screen, every six hours: while one waits its
// icon rocks and swells to draw the eye and a click takes it; otherwise a
// countdown shows the time to the next one. The wait is derived from the
// stored time of the last present, so leaving the screen does not reset it.
class PresentButton : public Engine::Component {
public:
    static constexpr float IconRestSeconds = 1.f;
    static constexpr float IconMoveSeconds = 0.5f;
    static constexpr float IconScale = 1.1f;
    static constexpr float IconTurnDegrees = 30.f;

    // Editor-set.
    Engine::Ref<Util::CountdownTimer> timer;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::AnimationCurve rotateCurve = Engine::AnimationCurve::Linear();
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear();

    bool IsReceivable() const { return isReceivable; }
    // The attention animation while it runs; none otherwise.
    const Engine::Sequence& IconAnimation() const { return iconAnimation; }
    // What the countdown label shows: empty while it is hidden.
    std::string CountdownText() const;

    // Starts the countdown to the next present.
    void Refresh();
    // Makes the present receivable: the countdown's time-out.
    void Activate();
    // The click handler: takes the present when there is one.
    void ReceivePresent();
    void SetupIconAnimation();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool isReceivable = false;
    Engine::Sequence iconAnimation;
    Engine::Ref<Engine::Button> myButton;
    Engine::Subscription clickSubscription;
};

}  // namespace Title
