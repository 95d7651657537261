#pragma once
#include "game/skin/PurchaseButtonBase.h"

namespace Skin {

// Unlocks a skin whose condition is a price: pays it from the player's coins.
class CoinPurchaseButton final : public PurchaseButtonBase {
protected:
    bool CheckCondition(int skinId) const override;
    // Usable while the player has the price.
    void ChangeValidity() override;
    void Purchase() override;
};

}  // namespace Skin
