#pragma once
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/master/SkinMaster.h"

namespace Skin {

// A button of the detail popup that unlocks a skin on the spot. Each kind
// serves one unlock condition, decides when it can be used, and purchases in
// its own way; a button that cannot be used ignores clicks under its cover.
class PurchaseButtonBase : public Engine::Component {
public:
    // Told the outcome of a purchase: true when the skin was unlocked, false for progress only.
    using PurchaseCallback = std::function<void(bool)>;

    // Editor-set: shown while the button cannot be used.
    Engine::Ref<Engine::Image> deactiveCover;

    PurchaseCallback OnClickPurchase;

    Engine::Button* MyButton() const { return myButton.Get(); }
    const Data::Master::SkinMaster* SkinMaster() const { return skinMaster.get(); }
    // The skin of the last Initialize that applied to this button; -1 before any.
    int SkinId() const { return skinId; }
    // The catalogue's necessary count of that skin: a price in coins, or a number of videos.
    int NecessaryNum() const { return necessaryNum; }

    // Prepares the button for a skin when the skin's condition is this
    // button's, and tells whether it was.
    bool Initialize(int skinId, PurchaseCallback onClickPurchase);

protected:
    virtual bool CheckCondition(int skinId) const = 0;
    virtual void ChangeValidity() = 0;
    virtual void Purchase() = 0;

    void Awake() override;

    void SetUsable(bool isUsable);
    const Data::Master::SkinMaster& Catalogue() const { return *skinMaster; }

private:
    void OnClick();

    Engine::Ref<Engine::Button> myButton;
    std::shared_ptr<Data::Master::SkinMaster> skinMaster;
    int skinId = -1;
    int necessaryNum = 0;
    Engine::Subscription clickSubscription;
};

}  // namespace Skin
