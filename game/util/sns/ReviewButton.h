#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Util::Sns {

// Opens the game's store page, from the settings, so that the player can rate
// it; a short notice says so when the system cannot open it.
class ReviewButton : public Engine::Component {
protected:
    void Awake() override;

private:
    static void OnClick();

    Engine::Ref<Engine::Button> myButton;
    Engine::Subscription clickSubscription;
};

}  // namespace Util::Sns
