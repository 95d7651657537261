/*
 * Shows an image while the player data lists new skin ids; Awake must find the image before Start
 * sets it.
 */
#include "game/title/IsNewIcon.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/RequireLinks.h"

namespace Title {

void IsNewIcon::Awake() {
    myImage = Object().GetComponent<Engine::Image>();
    RequireLink(myImage, "IsNewIcon on \"" + Object().Name() + "\"", "myImage (an Image on its object)");
}

// Decided once, at the start: nothing here follows later changes to the list.
void IsNewIcon::Start() { myImage->SetEnabled(!PlayerDataManager::Instance().NewSkinIds().empty()); }

bool IsNewIcon::IsShown() const { return myImage->IsActiveAndEnabled(); }

}  // namespace Title
