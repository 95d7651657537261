#include "game/util/SceneChangeButton.h"

#include "game/util/SiblingButton.h"

namespace Util {

void SceneChangeButton::Start() {
    myButton = SiblingButton::Of(*this);
    if (!myButton) return;  // SiblingButton has said so
    clickSubscription = myButton->onClick.Subscribe([this] { OnClick(); });
}

void SceneChangeButton::OnClick() {
    OnClickListener.Invoke();
    // The scene changer is a boot object: a screen built on its own in a test has none.
    if (SceneManager* sceneManager = SceneManager::Instance()) sceneManager->ChangeSceneFade(sceneName);
}

}  // namespace Util
