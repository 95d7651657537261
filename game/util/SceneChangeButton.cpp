#include "game/util/SceneChangeButton.h"

#include "game/util/SiblingButton.h"

namespace Util {

void SceneChangeButton::Start() {
    myButton = SiblingButton::Of(*this);
    if (Engine::Button* button = myButton.Get()) clickSubscription = button->onClick.Subscribe([this] { OnClick(); });
}

void SceneChangeButton::OnClick() {
    OnClickListener.Invoke();
    if (SceneManager* sceneManager = SceneManager::Instance()) sceneManager->ChangeSceneFade(sceneName);
}

}  // namespace Util
