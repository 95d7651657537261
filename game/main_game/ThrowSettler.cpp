#include "game/main_game/ThrowSettler.h"

#include <utility>

#include "game/main_game/PrizeField.h"
#include "game/shell/AudioManager.h"

namespace MainGame {

// The settler lives in its controller, and the field in a component of the
// same scene, which goes with it: only the ring, which calls in, is held weakly.
void ThrowSettler::Wire(Engine::Component& ownerComponent, Ring& thrownRing, PrizeField& prizeField, Steps settleSteps) {
    owner = &ownerComponent;
    ring = &thrownRing;
    field = &prizeField;
    steps = std::move(settleSteps);
    ring->Initialize();
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(AudioManager::SeName::Miss);
    ring->OnFallStart = [this](Engine::Vector3 worldPos) { OnRingFallStart(worldPos); };
    ring->OnThrowEnd = [this](Ring::ThrowEndType type) { OnRingThrowEnd(type); };
}

void ThrowSettler::OnRingFallStart(Engine::Vector3 worldPos) {
    ring->SetRingTopSpriteOrder(field->ActivateLaneAndPrize(worldPos));
}

// A miss is heard when the ring lands, before it is settled.
void ThrowSettler::OnRingThrowEnd(Ring::ThrowEndType type) {
    if (type != Ring::ThrowEndType::Success)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Miss);
    switch (type) {
        case Ring::ThrowEndType::ForceFailure: steps.onFailure(); break;
        case Ring::ThrowEndType::Failure: owner->StartRoutine(DelayInvoke(SettleDelay, steps.onFailure)); break;
        case Ring::ThrowEndType::Success: owner->StartRoutine(DelayInvoke(SettleDelay, steps.onSuccess)); break;
    }
}

Engine::Routine ThrowSettler::DelayInvoke(float delay, std::function<void()> onComplete) {
    co_await Engine::WaitForSeconds(delay);
    onComplete();
}

}  // namespace MainGame
