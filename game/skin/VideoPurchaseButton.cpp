#include "game/skin/VideoPurchaseButton.h"

#include <memory>

#include "engine/core/Ref.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/services/AdManager.h"

namespace Skin {

bool VideoPurchaseButton::CheckCondition(int skinId) const {
    return Catalogue().GetCondition(skinId) == Data::Master::SkinMaster::Condition::WatchVideo;
}

void VideoPurchaseButton::ChangeValidity() {
    const AdManager* ads = AdManager::Instance();
    SetUsable(ads && ads->IsLoadedReward());
}

// The video ends frames later, when this button may be gone with its scene:
// the count is kept whatever happens, and only a button still there is told.
// The reward amount is not read: a video closed early still counts. But when
// no video could be shown the ad service answers before the request returns
// (the loaded flag stays set after a video until the next one has loaded):
// nobody watched anything then, so nothing counts.
void VideoPurchaseButton::Purchase() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    auto isRequesting = std::make_shared<bool>(true);
    ads->ShowRewardedInterstitial([self = Engine::Ref<VideoPurchaseButton>(this), skinId = SkinId(),
                                   necessaryNum = NecessaryNum(), isRequesting](int) {
        if (*isRequesting) return;
        const bool isUnlocked = CountWatchedVideo(skinId, necessaryNum);
        VideoPurchaseButton* button = self.Get();
        if (button && button->OnClickPurchase) button->OnClickPurchase(isUnlocked);
    });
    *isRequesting = false;
}

bool VideoPurchaseButton::CountWatchedVideo(int skinId, int necessaryNum) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.AddBrowsedMovieCount(skinId);
    const bool isUnlocked = player.GetBrowsedMovieCount(skinId) >= necessaryNum;
    if (isUnlocked) player.MergeNewSkinIds({skinId});
    player.Save();
    return isUnlocked;
}

}  // namespace Skin
