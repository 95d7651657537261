#pragma once
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/master/SkinMaster.h"
#include "game/skin/CoinPurchaseButton.h"
#include "game/skin/ConditionLabel.h"
#include "game/skin/VideoPurchaseButton.h"

namespace Skin {

// The popup over the skin list for a skin not yet acquired: its thumbnail,
// its unlock condition with the player's progress, and, for a price or a
// number of videos, the button that unlocks it on the spot.
class DetailPopup : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.15f;

    // Editor-set
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Image> imgThumbnail;
    Engine::Ref<ConditionLabel> conditionLabel;
    Engine::Ref<CoinPurchaseButton> coinPurchaseButton;
    Engine::Ref<VideoPurchaseButton> videoPurchaseButton;

    // Invoked each time the popup closes; it stays set for later closes.
    std::function<void()> OnClose;

    int MySkinId() const { return mySkinId; }
    const Data::Master::SkinMaster* SkinMaster() const { return skinMaster.get(); }
    // Shown, or fading in: it keeps presses from what lies below.
    bool IsOpen() const;

    // Blocks input below at once, fades in, and reacts to its own controls once the fade is done.
    void Open(int skinId, std::function<void()> onClose);
    // The purchase buttons' outcome: an unlock closes the popup, progress refreshes it.
    void OnClickPurchaseButton(bool isClose);
    // Hides the popup at once and lets input through.
    void Close();

protected:
    void Awake() override;

private:
    void FadeIn(Engine::CanvasGroup& group);
    // Shows the button exactly when it applies to the skin shown.
    void ShowPurchaseButton(PurchaseButtonBase& button);

    int mySkinId = 0;
    std::shared_ptr<Data::Master::SkinMaster> skinMaster;
    Engine::Tween fade;
    Engine::Subscription closeSubscription;
};

}  // namespace Skin
