#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/shell/SceneManager.h"

namespace Util {

// A button that leads to another scene with the fade change. Its listeners
// run first, in the order they were added, then the change begins.
class SceneChangeButton : public Engine::Component {
public:
    // Editor-set: the scene to go to.
    SceneManager::SceneNames sceneName = SceneManager::SceneNames::Title;
    Engine::Event<> OnClickListener;

protected:
    void Start() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> myButton;
    Engine::Subscription clickSubscription;
};

}  // namespace Util
