#include "game/title/TitleManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/BackgroundManager.h"
#include "game/shell/CommonDisplay.h"
#include "game/shell/RequireLinks.h"
#include "game/title/IsNewIcon.h"
#include "game/title/PresentButton.h"
#include "game/shell/AudioManager.h"

namespace Title {

void TitleManager::Awake() { RequireLink(loginBonusPopup, "TitleManager", "loginBonusPopup"); }

// The boot objects are absent when a test builds the title screen on its own.
void TitleManager::Start() {
    if (BackgroundManager* background = BackgroundManager::Instance())
        background->ChangeSprite(PlayerDataManager::Instance().SelectBackgroundSkinId());
    if (CommonDisplay* display = CommonDisplay::Instance()) display->Show();
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeBgm(AudioManager::BgmName::Default);
    loginBonusPopup->Open();
}

// The screen's other parts are found where they are when the state is asked
// for, so that the controller needs no fields for them.
void TitleManager::WriteState(nlohmann::ordered_json& out) const {
    const PresentButton* present = Engine::FindObjectOfType<PresentButton>();
    const IsNewIcon* newIcon = Engine::FindObjectOfType<IsNewIcon>();
    out["IsLoginBonusOpen"] = loginBonusPopup->IsOpen();
    out["IsPresentReceivable"] = present && present->IsReceivable();
    out["PresentCountdownText"] = present ? present->CountdownText() : "";
    out["IsNewIconShown"] = newIcon && newIcon->IsShown();
}

}  // namespace Title
