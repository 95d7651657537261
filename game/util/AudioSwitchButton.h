#pragma once
#include "game/util/SwitchButton.h"

namespace Util {

// The sound switch: shows and flips the player's sound setting.
class AudioSwitchButton : public SwitchButton {
protected:
    void Initialize() override;
    void UpdateData() override;
};

}  // namespace Util
