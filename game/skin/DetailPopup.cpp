/*
 * Shows one skin's thumbnail, condition and purchase buttons in a popup that fades in and closes
 * at once. Open stores the skin id and the close callback, then fills the parts from that id; the
 * buttons report back through OnClickPurchaseButton, which either closes the popup or refreshes
 * the progress.
 */
#include "game/skin/DetailPopup.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "game/shell/RequireLinks.h"
#include "game/skin/SkinCatalogue.h"
#include "game/shell/AudioManager.h"

namespace Skin {

void DetailPopup::Awake() {
    RequireLink(canvasGroup, "Skin::DetailPopup", "canvasGroup");
    RequireLink(btnClose, "Skin::DetailPopup", "btnClose");
    RequireLink(imgThumbnail, "Skin::DetailPopup", "imgThumbnail");
    RequireLink(conditionLabel, "Skin::DetailPopup", "conditionLabel");
    RequireLink(coinPurchaseButton, "Skin::DetailPopup", "coinPurchaseButton");
    RequireLink(videoPurchaseButton, "Skin::DetailPopup", "videoPurchaseButton");
    skinMaster = SkinCatalogue::Load();
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(AudioManager::SeName::Skin_Unlock);
    // Puts the popup in its hidden state.
    Close();
    closeSubscription = btnClose->onClick.Subscribe([this] { Close(); });
}

// Blocking raycasts doubles as the open flag: it changes at once in Open and Close, while the
// alpha follows the fade.
bool DetailPopup::IsOpen() const {
    return canvasGroup->BlocksRaycasts();
}

void DetailPopup::Open(int skinId, std::function<void()> onClose) {
    mySkinId = skinId;
    OnClose = std::move(onClose);
    // Blocks presses to what lies behind from the start, though the popup's own controls become
    // interactable only when the fade completes.
    canvasGroup->SetBlocksRaycasts(true);
    FadeIn(*canvasGroup);
    conditionLabel->Initialize(mySkinId);
    imgThumbnail->SetSprite(skinMaster->GetThumbnailSprite(mySkinId));
    ShowPurchaseButton(*coinPurchaseButton);
    ShowPurchaseButton(*videoPurchaseButton);
}

void DetailPopup::FadeIn(Engine::CanvasGroup& group) {
    fade.Kill();
    Engine::Ref<Engine::CanvasGroup> groupRef(&group);
    fade = Engine::UiTweens::Fade(group, 1.f, FadeSeconds).OnComplete([groupRef] {
        if (Engine::CanvasGroup* faded = groupRef.Get()) faded->SetInteractable(true);
    });
}

// Each button judges whether it fits the skin's condition and is hidden when it does not; the coin
// button fits only Payment.
void DetailPopup::ShowPurchaseButton(PurchaseButtonBase& button) {
    const bool applies = button.Initialize(mySkinId, [this](bool isClose) { OnClickPurchaseButton(isClose); });
    button.Object().SetActive(applies);
}

void DetailPopup::OnClickPurchaseButton(bool isClose) {
    if (isClose) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Skin_Unlock);
        Close();
        return;
    }
    // The popup stays open, so the progress text is read afresh.
    conditionLabel->Initialize(mySkinId);
}

// A fade still under way would show the popup again after it closed: it ends here.
void DetailPopup::Close() {
    fade.Kill();
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    // Runs last, when IsOpen is already false. The copy lets the callback call Open, which
    // replaces OnClose, without destroying the function being run.
    std::function<void()> callback = OnClose;
    if (callback) callback();
}

}  // namespace Skin
