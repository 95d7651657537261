#include "game/title/IsNewIcon.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/data/model/PlayerDataManager.h"

namespace Title {

void IsNewIcon::Start() {
    myImage = Object().GetComponent<Engine::Image>();
    Engine::Image* image = myImage.Get();
    if (!image) {
        Engine::Log::Error("IsNewIcon needs an Image on its object \"" + Object().Name() + "\"");
        return;
    }
    image->SetEnabled(!PlayerDataManager::Instance().NewSkinIds().empty());
}

bool IsNewIcon::IsShown() const {
    const Engine::Image* image = myImage.Get();
    return image && image->IsActiveAndEnabled();
}

}  // namespace Title
