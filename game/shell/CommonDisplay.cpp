#include "game/shell/CommonDisplay.h"

#include "game/data/model/PlayerDataManager.h"

void CommonDisplay::Awake() {
    if (!RegisterPersistent()) return;
    SetDisplayActive(false);
}

void CommonDisplay::Show() {
    SetDisplayActive(true);
    PlayerDataManager& player = PlayerDataManager::Instance();
    if (!coinUpdateSubscription.IsActive())
        coinUpdateSubscription =
            player.OnCoinUpdateListener.Subscribe([this](int oldNum, int newNum) { OnCoinUpdate(oldNum, newNum); });
    if (Score* label = coin.Get()) {
        label->SetNumber(player.Coin());
        label->Refresh();
    }
}

void CommonDisplay::OnCoinUpdate(int oldNum, int newNum) {
    Score* label = coin.Get();
    if (!label) return;
    label->SetNumber(oldNum);
    label->Refresh();
    label->PlayGraduallyChangeAnimation(newNum, newNum >= oldNum);
}

void CommonDisplay::SetDisplayActive(bool isActive) {
    Score* label = coin.Get();
    if (!label) return;
    if (Engine::SceneObject* display = label->Object().Parent()) display->SetActive(isActive);
}
