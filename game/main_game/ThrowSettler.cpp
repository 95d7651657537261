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
    ring->OnRise = [this](Engine::Vector3 worldPos) { OnRingRise(worldPos); };
}

// Once the rising ring is over a lane's top it may come down around that
// lane's prizes: its far half goes behind them at once, not only at the top of
// the throw, which may come after it has passed in front of them. The reach
// point only climbs while the ring rises, so the lane at the top is the last one set.
void ThrowSettler::OnRingRise(Engine::Vector3 worldPos) {
    if (const int laneIndex = field->TargetLaneIndex(worldPos); laneIndex >= 0) ring->SetRingTopSpriteOrder(laneIndex);
}

void ThrowSettler::OnRingFallStart(Engine::Vector3 worldPos) {
    fallStart = worldPos;
    armedLane = field->ActivateLaneAndPrize(worldPos);
    ring->SetRingTopSpriteOrder(armedLane);
    if (const auto floor = field->LandingFloorY(armedLane)) ring->SetLandingFloor(*floor);
}

// A miss is heard when the ring lands, before it is settled.
void ThrowSettler::OnRingThrowEnd(Ring::ThrowEndType type) {
    field->CloseCatch();
    RecordThrow(type);
    if (type != Ring::ThrowEndType::Success)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Miss);
    switch (type) {
        case Ring::ThrowEndType::ForceFailure: steps.onFailure(); break;
        case Ring::ThrowEndType::Failure: owner->StartRoutine(DelayInvoke(SettleDelay, steps.onFailure)); break;
        case Ring::ThrowEndType::Success: owner->StartRoutine(DelayInvoke(SettleDelay, steps.onSuccess)); break;
    }
}

// The caught prize is read as the throw ends: it is the one that pays at the settle.
void ThrowSettler::RecordThrow(Ring::ThrowEndType type) {
    ThrowLog::Record record;
    record.swipe = ring->LastSwipe();
    record.top = fallStart;
    record.lane = armedLane;
    record.outcome = type;
    if (const Prize* prize = field->AcquiredPrize()) record.prize = ThrowLog::CaughtPrize{prize->Kind(), prize->Index(), prize->Score()};
    record.bonusScore = steps.bonusScore ? steps.bonusScore() : 0;
    throws.Add(record);
    armedLane = -1;
    fallStart = {};
}

Engine::Routine ThrowSettler::DelayInvoke(float delay, std::function<void()> onComplete) {
    co_await Engine::WaitForSeconds(delay);
    onComplete();
}

}  // namespace MainGame
