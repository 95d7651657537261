#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shell/Score.h"
#include "game/shell/SingletonComponent.h"

// The persistent coin balance: hidden until the title screen first shows it,
// then following every coin change with a counting animation.
class CommonDisplay : public SingletonComponent<CommonDisplay> {
public:
    // Editor-set: the coin label; its parent object is the whole coin display.
    Engine::Ref<Score> coin;

    // Shows the display with the current balance and keeps it following the
    // balance. Called on every visit to the title screen; it listens once.
    void Show();
    // The listener of the player's coin changes.
    void OnCoinUpdate(int oldNum, int newNum);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetDisplayActive(bool isActive);

    // The player record outlives every scene object: the subscription ends
    // with the display, so the record never calls a destroyed one.
    Engine::Subscription coinUpdateSubscription;
};
