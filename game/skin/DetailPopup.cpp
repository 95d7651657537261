#include "game/skin/DetailPopup.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "game/skin/SkinCatalogue.h"

namespace Skin {

void DetailPopup::Awake() {
    skinMaster = SkinCatalogue::Load();
    Close();
    if (Engine::Button* button = btnClose.Get()) closeSubscription = button->onClick.Subscribe([this] { Close(); });
}

bool DetailPopup::IsOpen() const {
    const Engine::CanvasGroup* group = canvasGroup.Get();
    return group && group->BlocksRaycasts();
}

void DetailPopup::Open(int skinId, std::function<void()> onClose) {
    mySkinId = skinId;
    OnClose = std::move(onClose);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(true);
        FadeIn(*group);
    }
    if (ConditionLabel* label = conditionLabel.Get()) label->Initialize(mySkinId);
    if (Engine::Image* thumbnail = imgThumbnail.Get()) thumbnail->SetSprite(skinMaster->GetThumbnailSprite(mySkinId));
    ShowPurchaseButton(coinPurchaseButton.Get());
    ShowPurchaseButton(videoPurchaseButton.Get());
}

void DetailPopup::FadeIn(Engine::CanvasGroup& group) {
    fade.Kill();
    Engine::Ref<Engine::CanvasGroup> groupRef(&group);
    fade = Engine::UiTweens::Fade(group, 1.f, FadeSeconds).OnComplete([groupRef] {
        if (Engine::CanvasGroup* faded = groupRef.Get()) faded->SetInteractable(true);
    });
}

void DetailPopup::ShowPurchaseButton(PurchaseButtonBase* button) {
    if (!button) return;
    const bool applies = button->Initialize(mySkinId, [this](bool isClose) { OnClickPurchaseButton(isClose); });
    button->Object().SetActive(applies);
}

void DetailPopup::OnClickPurchaseButton(bool isClose) {
    if (isClose) {
        Close();
        return;
    }
    if (ConditionLabel* label = conditionLabel.Get()) label->Initialize(mySkinId);
}

// A fade still under way would show the popup again after it closed: it ends here.
void DetailPopup::Close() {
    fade.Kill();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    std::function<void()> callback = OnClose;
    if (callback) callback();
}

}  // namespace Skin
