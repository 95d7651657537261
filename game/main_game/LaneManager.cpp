/*
 * Lays out the prizes of the lanes and carries the demands of the difficulty to them. Initialize
 * has to run first, because the other methods work on the lanes and prizes that the field holds.
 * In a throw, ActivateLaneAndPrize arms a lane, the score is read, and ResultAction then settles
 * the caught prize and disarms the field. Periodic reversal runs beside this, with one routine per
 * prize kept by prize index.
 */
#include "game/main_game/LaneManager.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/MainGameConstants.h"
#include "game/shell/RequireLinks.h"

namespace MainGame {

void LaneManager::Awake() {
    RequireLink(prizeTemplate, "LaneManager", "prizeTemplate");
    RequireLink(lanes, "LaneManager", "lanes");
}

void LaneManager::Initialize() {
    if (lanes.size() < static_cast<std::size_t>(MinLaneNum)) {
        Engine::Log::Error("レーンの数が不正です");
        return;
    }
    // The counter runs on across lanes, so indices stay distinct, as randomMoveRoutines needs:
    // with full rows of five, the first lane built gets 0 to 4 and the next 5 to 9.
    int prizeIndex = 0;
    field.Build(lanes, [&](Lane& lane, int) { CreateLanePrizes(lane, prizeIndex); });
}

// A row of prizes from the lane's entry point to the right, as far as the field allows.
void LaneManager::CreateLanePrizes(Lane& lane, int& prizeIndex) {
    const Engine::Vector3 entry = lane.GetPrizeEntryPoint();
    for (int j = 0; j < MainGameConstants::PrizeCreateNum; ++j) {
        const float x = entry.x + static_cast<float>(j) * MainGameConstants::PrizeMargin;
        // Both limits are excluded. From an entry at x = 1 the slots are 1, 3.8, 6.6 and 9.4, so
        // three prizes are made and the fourth slot ends the row.
        if (x <= MainGameConstants::WorldLeftStartPos || x >= MainGameConstants::WorldRightEndPos) {
            Engine::Log::Error("表示領域を超過しています");
            return;
        }
        if (!field.CreatePrize(prizeTemplate, lane, {x, entry.y, entry.z}, prizeIndex)) return;
        ++prizeIndex;
    }
}

int LaneManager::ActivateLaneAndPrize(Engine::Vector3 targetWorldPos) { return field.ActivateLaneAndPrize(targetWorldPos); }

int LaneManager::GetPrizeScore() const { return field.GetPrizeScore(); }

void LaneManager::SetPrizeBonusScore(int bonus) {
    field.ForEachPrize([&](Prize& prize) { prize.SetBonusScore(bonus); });
}

// A caught prize goes on success; on a miss only a kind that leaves on a miss goes.
void LaneManager::ResultAction(bool isSuccess) {
    if (Prize* prize = field.AcquiredPrize()) {
        if (isSuccess) {
            prize->PlaySuccessAnimation(prize->Score());
            // Hides only the picture, so the score labels started above play on.
            prize->Deactivate();
        } else if (Data::Model::IsLeavingOnMiss(prize->Kind())) {
            prize->Deactivate();
        }
    }
    field.Disarm();
}

void LaneManager::SetPrizeMoveSpeed(float speed) {
    field.ForEachPrize([&](Prize& prize) { prize.ChangeMoveSpeed(speed); });
}

void LaneManager::SetLaneMoveEnabled(bool isMove) {
    field.ForEachLane([&](Lane& lane) { lane.ChangeMoveEnabled(isMove); });
}

void LaneManager::ChangePrizeMoveDirection(bool isAll) {
    // Drawn even when every prize turns, so the random sequence does not depend on the flag.
    const int laneIndex = Engine::Random::Range(0, ReverseLaneDrawNum);
    field.ForEachPrize([&](Prize& prize) {
        // A drawn lane that the field does not have matches no prize, and then nothing turns.
        if (isAll || prize.LaneIndex() == laneIndex) prize.ChangeMoveDirection();
    });
}

void LaneManager::SetRandomPrizeMoveDirection(Engine::Vector3 rate) {
    for (const Engine::Ref<Prize>& ref : field.Prizes()) {
        Prize* prize = ref.Get();
        if (auto running = randomMoveRoutines.find(prize->Index()); running != randomMoveRoutines.end()) {
            // Without this the old routine would go on beside the new one and turn the prize at
            // both periods.
            StopRoutine(running->second);
            randomMoveRoutines.erase(running);
        }
        float interval = 0;
        switch (prize->LaneIndex()) {
            case 0: interval = rate.x; break;
            case 1: interval = rate.y; break;
            case 2: interval = rate.z; break;
            // Ends the whole pass, not just this prize's turn.
            default: return;  // the rate has periods for three lanes only
        }
        // The routine holds a Ref, so a tick after the prize is gone does nothing.
        randomMoveRoutines[prize->Index()] = StartRoutine(LoopInvokeForEach(interval, [ref] {
            if (Prize* target = ref.Get()) target->ChangeMoveDirection();
        }));
    }
}

// Waits before the first call, so nothing turns at once. The parameters are taken by value because
// the coroutine outlives the call that starts it.
Engine::Routine LaneManager::LoopInvokeForEach(float interval, std::function<void()> onEvent) {
    for (;;) {
        co_await Engine::WaitForSeconds(interval);
        if (onEvent) onEvent();
    }
}

void LaneManager::PlayPrizePendulumAnimation(float probability) {
    field.ForEachPrize([&](Prize& prize) {
        // Each prize rolls for itself from 1 to 100: a probability of 30 passes on 1 to 30, 0
        // never passes and 100 always does.
        const int roll = Engine::Random::Range(1, 101);
        if (probability >= static_cast<float>(roll)) prize.PlayPendulumAnimation();
    });
}

}  // namespace MainGame
