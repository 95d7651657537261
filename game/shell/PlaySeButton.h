#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/AudioManager.h"

namespace Util {

// Gives the button on its object a click sound.
class PlaySeButton : public Engine::Component {
public:
    // Editor-set: the effect of this button.
    AudioManager::SeName seName = AudioManager::SeName::Button_Default;

protected:
    void Start() override;

private:
    Engine::Subscription clickSubscription;
};

}  // namespace Util
