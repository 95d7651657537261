/*
 * Backs the two-state button with the stored vibration setting, saving the player record after
 * each flip.
 */
#include "game/util/VibrationSwitchButton.h"

#include "game/data/model/PlayerDataManager.h"

namespace Util {

void VibrationSwitchButton::Initialize() { ChangeActivity(PlayerDataManager::Instance().IsActiveVibrate()); }

void VibrationSwitchButton::UpdateData() {
    PlayerDataManager::Instance().SwitchVibrateActivity();
    PlayerDataManager::Instance().Save();
}

}  // namespace Util
