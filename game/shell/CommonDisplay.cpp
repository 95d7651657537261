/*
 * Keeps a coin label in step with the player's balance. Awake hides the display; Show reveals it,
 * subscribes if needed and sets the label; each later change then runs OnCoinUpdate.
 */
#include "game/shell/CommonDisplay.h"

#include "game/data/model/PlayerDataManager.h"
#include "game/shell/RequireLinks.h"
#include "game/shell/AudioManager.h"

void CommonDisplay::Awake() {
    if (!RegisterPersistent()) return;
    RequireLink(coin, "CommonDisplay", "coin");
    SetDisplayActive(false);
}

void CommonDisplay::Start() {
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(AudioManager::SeName::Coin_Count);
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
    // The count starts from the old balance: for 50 to 80 the label shows 50, then animates to 80.
    // An unchanged balance also passes true to the animation but plays no sound.
    coin->SetNumber(oldNum);
    coin->Refresh();
    coin->PlayGraduallyChangeAnimation(newNum, newNum >= oldNum);
    // Coins coming in tick while they count; spending is answered by what was bought.
    if (newNum > oldNum)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Coin_Count);
}

void CommonDisplay::SetDisplayActive(bool isActive) {
    // The label stands in the display it shows and hides.
    coin->Object().Parent()->SetActive(isActive);
}
