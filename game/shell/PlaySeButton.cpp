#include "game/shell/PlaySeButton.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Util {

void PlaySeButton::Start() {
    // The audio manager is a boot object: a screen built on its own in a test has none.
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(seName);
    Engine::Button* button = Object().GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Error("PlaySeButton on \"" + Object().Name() + "\" has no button to sound");
        return;
    }
    clickSubscription = button->onClick.Subscribe([sound = seName] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(sound);
    });
}

}  // namespace Util
