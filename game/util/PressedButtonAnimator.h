#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Util {

// Press feedback: the button shrinks to 90% at once while it is held, and
// only while it can be used. The breathing animator builds on it.
class PressedButtonAnimator : public Engine::Component {
public:
    static constexpr float PressedScale = 0.9f;

    Engine::Button* MyButton() const { return myButton.Get(); }
    Engine::Vector3 OriginalScale() const { return originalScale; }

protected:
    void Awake() override;
    // Called only while the button is enabled and interactable.
    virtual void OnPress();
    virtual void OnRelease();

private:
    bool IsUsable() const;

    Engine::Ref<Engine::Button> myButton;
    Engine::Vector3 originalScale{1, 1, 1};
    Engine::Subscription downSubscription, upSubscription;
};

}  // namespace Util
