/*
 * Sells skins with the Payment condition for the player's coins.
 */
#include "game/skin/CoinPurchaseButton.h"

#include "game/data/model/PlayerDataManager.h"

namespace Skin {

bool CoinPurchaseButton::CheckCondition(int skinId) const {
    return Catalogue().GetCondition(skinId) == Data::Master::SkinMaster::Condition::Payment;
}

void CoinPurchaseButton::ChangeValidity() { SetUsable(PlayerDataManager::Instance().Coin() >= NecessaryNum()); }

void CoinPurchaseButton::Purchase() {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // Checked again at the press, since the balance may have changed after ChangeValidity last
    // ran.
    if (player.Coin() < NecessaryNum()) return;
    player.MergeNewSkinIds({SkinId()});
    player.SubtractCoin(NecessaryNum());
    // One save covers both the unlock and the payment.
    player.Save();
    if (OnClickPurchase) OnClickPurchase(true);
}

}  // namespace Skin
