/*
 * Holds the lanes and prizes as two lists and carries a caught prize from its trigger to the
 * score. Build comes first, since the creation and lookup calls rely on the lanes it stores and
 * numbers. During a throw, ActivateLaneAndPrize picks the target and passes its index to lanes and
 * prizes; a prize then reports back through the listener set in CreatePrize, which fills
 * acquiredPrize. GetPrizeScore reads that until Disarm clears it for the next throw.
 */
#include "game/main_game/PrizeField.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/data/model/PrizeKind.h"
#include "game/shell/AudioManager.h"

namespace MainGame {

void PrizeField::Build(const std::vector<Engine::Ref<Lane>>& laneList,
                       const std::function<void(Lane&, int laneIndex)>& fillLane) {
    lanes = laneList;
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(AudioManager::SeName::Catch);
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        Lane& lane = *lanes[i];
        const int laneIndex = static_cast<int>(i);
        // The index must be set before fillLane runs, because CreatePrize copies lane.Index() into
        // each prize.
        lane.Initialize(laneIndex);
        fillLane(lane, laneIndex);
    }
}

Prize* PrizeField::CreatePrize(const Engine::Template& prizeTemplate, Lane& lane, Engine::Vector3 worldPosition,
                               int prizeIndex) {
    Engine::SceneObject& object = Engine::Instantiate(prizeTemplate, &lane.Object());
    Prize* prize = object.GetComponent<Prize>();
    if (!prize) {
        Engine::Log::Error("PrizeField: the prize template makes no Prize");
        Engine::Destroy(&object);
        return nullptr;
    }
    prize->Initialize(prizeIndex, lane.Index());
    // The listener keeps this field's address, so the field must neither move nor die while its
    // prizes can still report.
    prize->OnSuccessTriggerEvent = [this](Prize& reporter) { OnPrizeCaught(reporter); };
    object.GetTransform().SetPosition(worldPosition);
    prizes.emplace_back(prize);
    return prize;
}

Prize* PrizeField::ReplacePrize(Prize& taken, const Engine::Template& prizeTemplate, Engine::Vector3 worldPosition) {
    const auto slot = std::find(prizes.begin(), prizes.end(), &taken);
    Lane* lane = LaneAt(taken.LaneIndex());
    if (slot == prizes.end() || !lane) return nullptr;
    // Place and index are saved first: erase invalidates the iterator, and the old prize is on its
    // way out. With A B C D and B taken, place is 1; the list goes A C D, then A C D N, and the
    // rotate gives A N C D.
    const std::ptrdiff_t place = slot - prizes.begin();
    const int prizeIndex = taken.Index();
    taken.Object().SetActive(false);
    Engine::Destroy(&taken.Object());
    prizes.erase(slot);
    Prize* fresh = CreatePrize(prizeTemplate, *lane, worldPosition, prizeIndex);
    if (!fresh) return nullptr;
    // Back into the taken one's place: the list keeps its order.
    std::rotate(prizes.begin() + place, prizes.end() - 1, prizes.end());
    return fresh;
}

// Heard the moment the prize passes into the ring; its points come at the settle.
void PrizeField::OnPrizeCaught(Prize& prize) {
    // Remembered before the kind check, so a prize that isn't counted for the ring still replaces
    // an earlier catch, just without the sound.
    acquiredPrize = &prize;
    if (!Data::Model::IsCountedForRing(prize.Kind())) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Catch);
}

Lane* PrizeField::LaneAt(int laneIndex) const {
    return laneIndex >= 0 && static_cast<std::size_t>(laneIndex) < lanes.size()
               ? lanes[static_cast<std::size_t>(laneIndex)].Get()
               : nullptr;
}

int PrizeField::TargetLaneIndex(Engine::Vector3 targetWorldPos) const {
    const Lane* target = nullptr;
    // Strictly higher only: among lanes of equal height the first in the list wins.
    ForEachLane([&](const Lane& lane) {
        const float y = lane.TriggerPos().y;
        // With lanes at heights 0, 2 and 4 and a point at 3, the lane at 2 wins; a lane exactly at
        // the point's height qualifies too.
        if (y <= targetWorldPos.y && (!target || y > target->TriggerPos().y)) target = &lane;
    });
    return target ? target->Index() : -1;
}

int PrizeField::ActivateLaneAndPrize(Engine::Vector3 targetWorldPos) {
    const int targetIndex = TargetLaneIndex(targetWorldPos);
    ForEachLane([&](Lane& lane) { lane.Activate(targetIndex); });
    ForEachPrize([&](Prize& prize) { prize.Activate(targetIndex); });
    return targetIndex;
}

std::optional<float> PrizeField::LandingFloorY(int laneIndex) const {
    if (const Lane* armed = LaneAt(laneIndex)) return armed->TriggerPos().y;
    std::optional<float> lowest;
    // value_or seeds the minimum with the first lane's own height.
    ForEachLane([&](const Lane& lane) { lowest = std::min(lowest.value_or(lane.TriggerPos().y), lane.TriggerPos().y); });
    return lowest;
}

int PrizeField::GetPrizeScore() const {
    if (const Prize* prize = acquiredPrize.Get()) return prize->Score();
    Engine::Log::Error("対象の景品が存在しません");
    return 0;
}

void PrizeField::CloseCatch() {
    ForEachPrize([](Prize& prize) { prize.successTrigger->SetEnabled(false); });
}

void PrizeField::Disarm() {
    acquiredPrize.Reset();
    ForEachLane([](Lane& lane) { lane.Refresh(); });
    ForEachPrize([](Prize& prize) { prize.Refresh(false); });
}

}  // namespace MainGame
