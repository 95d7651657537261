#include "game/shell/CommonDisplay.h"

#include "game/data/model/PlayerDataManager.h"
#include "game/shell/RequireLinks.h"

void CommonDisplay::Awake() {
    if (!RegisterPersistent()) return;
    RequireLink(coin, "CommonDisplay", "coin");
    SetDisplayActive(false);
}

void CommonDisplay::Show() {
    SetDisplayActive(true);
    PlayerDataManager& player = PlayerDataManager::Instance();
    if (!coinUpdateSubscription.IsActive())
        coinUpdateSubscription =
            player.OnCoinUpdateListener.Subscribe([this](int oldNum, int newNum) { OnCoinUpdate(oldNum, newNum); });
    coin->SetNumber(player.Coin());
    coin->Refresh();
}

void CommonDisplay::OnCoinUpdate(int oldNum, int newNum) {
    coin->SetNumber(oldNum);
    coin->Refresh();
    coin->PlayGraduallyChangeAnimation(newNum, newNum >= oldNum);
}

void CommonDisplay::SetDisplayActive(bool isActive) {
    // The label stands in the display it shows and hides.
    coin->Object().Parent()->SetActive(isActive);
}
