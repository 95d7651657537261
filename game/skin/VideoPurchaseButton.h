#pragma once
#include "game/skin/PurchaseButtonBase.h"

namespace Skin {

// Unlocks a skin whose condition is a number of rewarded videos: each video
// watched for the skin counts one, and the last one needed unlocks it.
class VideoPurchaseButton final : public PurchaseButtonBase {
protected:
    bool CheckCondition(int skinId) const override;
    // Usable while the ad service has a rewarded video loaded; decided once
    // per opening of the popup.
    void ChangeValidity() override;
    void Purchase() override;

private:
    // Counts one video for the skin, unlocks it once enough were watched,
    // saves, and tells whether it is unlocked.
    static bool CountWatchedVideo(int skinId, int necessaryNum);
};

}  // namespace Skin
