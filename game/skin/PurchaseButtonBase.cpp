#include "game/skin/PurchaseButtonBase.h"

#include <utility>

#include "game/shell/RequireLinks.h"
#include "game/skin/SkinCatalogue.h"
#include "game/util/SiblingButton.h"

namespace Skin {

void PurchaseButtonBase::Awake() {
    myButton = Util::SiblingButton::Of(*this);
    skinMaster = SkinCatalogue::Load();
    RequireLink(deactiveCover, "Skin::PurchaseButtonBase", "deactiveCover");
    if (!myButton) return;  // SiblingButton has said so
    clickSubscription = myButton->onClick.Subscribe([this] { OnClick(); });
}

// A button whose object never woke has no catalogue: it applies to no skin.
bool PurchaseButtonBase::Initialize(int skinId, PurchaseCallback onClickPurchase) {
    if (!skinMaster || !CheckCondition(skinId)) return false;
    this->skinId = skinId;
    necessaryNum = skinMaster->GetNecessaryCount(skinId);
    OnClickPurchase = std::move(onClickPurchase);
    ChangeValidity();
    return true;
}

void PurchaseButtonBase::SetUsable(bool isUsable) {
    myButton->SetEnabled(isUsable);
    deactiveCover->SetEnabled(!isUsable);
}

// A button that was never prepared for a skin has nothing to purchase.
void PurchaseButtonBase::OnClick() {
    if (skinId >= 0) Purchase();
}

}  // namespace Skin
