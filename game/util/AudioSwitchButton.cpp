/*
 * Backs the two-state button with the stored sound setting.
 */
#include "game/util/AudioSwitchButton.h"

#include "game/data/model/PlayerDataManager.h"
#include "game/shell/AudioManager.h"

namespace Util {

void AudioSwitchButton::Initialize() { ChangeActivity(PlayerDataManager::Instance().IsActiveAudio()); }

void AudioSwitchButton::UpdateData() {
    PlayerDataManager::Instance().SwitchAudioActivity();
    PlayerDataManager::Instance().Save();
    // With no audio manager present, the setting is still flipped and saved.
    if (AudioManager* audio = AudioManager::Instance()) audio->ApplySoundSwitch();
}

}  // namespace Util
