#include "game/main_game/LaneManager.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/MainGameConstants.h"

namespace MainGame {

template <class Action>
void LaneManager::ForEachLane(Action&& action) const {
    for (const auto& lane : lanes)
        if (lane) action(*lane);
}

template <class Action>
void LaneManager::ForEachPrize(Action&& action) const {
    for (const auto& prize : prizes)
        if (prize) action(*prize);
}

void LaneManager::Initialize() {
    if (lanes.size() < static_cast<std::size_t>(MinLaneNum)) {
        Engine::Log::Error("レーンの数が不正です");
        return;
    }
    int prizeIndex = 0;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        Lane* lane = lanes[i].Get();
        if (!lane) {
            Engine::Log::Error("LaneManager: lane " + std::to_string(i) + " is missing");
            continue;
        }
        lane->Initialize(static_cast<int>(i));
        CreateLanePrizes(*lane, static_cast<int>(i), prizeIndex);
    }
}

// A row of prizes from the lane's entry point to the right, as far as the field allows.
void LaneManager::CreateLanePrizes(Lane& lane, int laneIndex, int& prizeIndex) {
    const Engine::Vector3 entry = lane.GetPrizeEntryPoint();
    for (int j = 0; j < MainGameConstants::PrizeCreateNum; ++j) {
        const float x = entry.x + static_cast<float>(j) * MainGameConstants::PrizeMargin;
        if (x <= MainGameConstants::WorldLeftStartPos || x >= MainGameConstants::WorldRightEndPos) {
            Engine::Log::Error("表示領域を超過しています");
            return;
        }
        Prize* prize = CreatePrize({x, entry.y, entry.z}, lane, prizeIndex, laneIndex);
        if (!prize) return;
        prizes.emplace_back(prize);
        ++prizeIndex;
    }
}

// The prize is a child of its lane, so it bobs with it.
Prize* LaneManager::CreatePrize(Engine::Vector3 worldPosition, Lane& lane, int prizeIndex, int laneIndex) {
    Engine::SceneObject& object = Engine::Instantiate(prizeTemplate, &lane.Object());
    Prize* prize = object.GetComponent<Prize>();
    if (!prize) {
        Engine::Log::Error("LaneManager: the prize template makes no Prize");
        Engine::Destroy(&object);
        return nullptr;
    }
    prize->Initialize(prizeIndex, laneIndex);
    // The last prize to report during a throw is the one that counts.
    prize->OnSuccessTriggerEvent = [this](Prize& reporter) { acquiredPrize = &reporter; };
    object.GetTransform().SetPosition(worldPosition);
    return prize;
}

int LaneManager::ActivateLaneAndPrize(Engine::Vector3 targetWorldPos) {
    const Lane* target = nullptr;
    // Strictly higher only: among lanes of equal height the first in the list wins.
    ForEachLane([&](const Lane& lane) {
        const float y = lane.TriggerPos().y;
        if (y <= targetWorldPos.y && (!target || y > target->TriggerPos().y)) target = &lane;
    });
    const int targetIndex = target ? target->Index() : -1;
    ForEachLane([&](Lane& lane) { lane.Activate(targetIndex); });
    ForEachPrize([&](Prize& prize) { prize.Activate(targetIndex); });
    return targetIndex;
}

int LaneManager::GetPrizeScore() const {
    if (const Prize* prize = acquiredPrize.Get()) return prize->Score();
    Engine::Log::Error("対象の景品が存在しません");
    return 0;
}

void LaneManager::SetPrizeBonusScore(int bonus) {
    ForEachPrize([&](Prize& prize) { prize.SetBonusScore(bonus); });
}

void LaneManager::ResultAction(bool isSuccess) {
    if (Prize* prize = acquiredPrize.Get()) {
        if (isSuccess) {
            prize->PlaySuccessAnimation(prize->Score());
            prize->Deactivate();
        } else if (prize->TriggerTag() == Prize::FakeTag) {
            prize->Deactivate();  // a swallowed fake goes too; a real prize stays
        }
    }
    acquiredPrize.Reset();
    ForEachLane([](Lane& lane) { lane.SetColliderEnabled(false); });
    ForEachPrize([](Prize& prize) { prize.Refresh(false); });
}

void LaneManager::SetPrizeMoveSpeed(float speed) {
    ForEachPrize([&](Prize& prize) { prize.ChangeMoveSpeed(speed); });
}

void LaneManager::SetLaneMoveEnabled(bool isMove) {
    ForEachLane([&](Lane& lane) { lane.ChangeMoveEnabled(isMove); });
}

void LaneManager::ChangePrizeMoveDirection(bool isAll) {
    // Drawn even when every prize turns, so the random sequence does not depend on the flag.
    const int laneIndex = Engine::Random::Range(0, ReverseLaneDrawNum);
    ForEachPrize([&](Prize& prize) {
        if (isAll || prize.LaneIndex() == laneIndex) prize.ChangeMoveDirection();
    });
}

void LaneManager::SetRandomPrizeMoveDirection(Engine::Vector3 rate) {
    for (const Engine::Ref<Prize>& ref : prizes) {
        Prize* prize = ref.Get();
        if (!prize) continue;
        if (auto running = randomMoveRoutines.find(prize->Index()); running != randomMoveRoutines.end()) {
            StopRoutine(running->second);
            randomMoveRoutines.erase(running);
        }
        float interval = 0;
        switch (prize->LaneIndex()) {
            case 0: interval = rate.x; break;
            case 1: interval = rate.y; break;
            case 2: interval = rate.z; break;
            default: return;  // the rate has periods for three lanes only
        }
        randomMoveRoutines[prize->Index()] = StartRoutine(LoopInvokeForEach(interval, [ref] {
            if (Prize* target = ref.Get()) target->ChangeMoveDirection();
        }));
    }
}

Engine::Routine LaneManager::LoopInvokeForEach(float interval, std::function<void()> onEvent) {
    for (;;) {
        co_await Engine::WaitForSeconds(interval);
        if (onEvent) onEvent();
    }
}

void LaneManager::PlayPrizePendulumAnimation(float probability) {
    ForEachPrize([&](Prize& prize) {
        const int roll = Engine::Random::Range(1, 101);
        if (probability >= static_cast<float>(roll)) prize.PlayPendulumAnimation();
    });
}

}  // namespace MainGame
