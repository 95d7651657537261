#pragma once
#include "game/util/SwitchButton.h"

namespace Util {

// The vibration switch: shows and flips the player's vibration setting.
class VibrationSwitchButton : public SwitchButton {
protected:
    void Initialize() override;
    void UpdateData() override;
};

}  // namespace Util
