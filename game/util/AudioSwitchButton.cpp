#include "game/util/AudioSwitchButton.h"

#include "game/data/model/PlayerDataManager.h"

namespace Util {

void AudioSwitchButton::Initialize() { ChangeActivity(PlayerDataManager::Instance().IsActiveAudio()); }

void AudioSwitchButton::UpdateData() {
    PlayerDataManager::Instance().SwitchAudioActivity();
    PlayerDataManager::Instance().Save();
}

}  // namespace Util
