#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "game/main_game/Lane.h"
#include "game/main_game/Prize.h"

namespace MainGame {

// The lanes and the prizes standing on them, as a throw sees them: it
// creates a lane's prizes, arms the highest lane at or below a falling
// ring's reach point with its prizes, remembers the prize caught in the
// current throw and reads its points, and disarms everything afterwards.
// The main game's LaneManager and the tutorial each own one.
class PrizeField {
public:
    // Takes the lanes in index order and gives each its index, then lets
    // `fillLane` put the lane's prizes on it.
    void Build(const std::vector<Engine::Ref<Lane>>& lanes, const std::function<void(Lane&, int laneIndex)>& fillLane);
    // A prize from the template as a child of its lane (so it bobs with it),
    // at a world position; it reports to the field when it is caught. None
    // when the template makes no Prize.
    Prize* CreatePrize(const Engine::Template& prizeTemplate, Lane& lane, Engine::Vector3 worldPosition, int prizeIndex);
    // A fresh prize in the taken one's place in the list, with its indices;
    // the taken one is destroyed.
    Prize* ReplacePrize(Prize& taken, const Engine::Template& prizeTemplate, Engine::Vector3 worldPosition);

    // The Index of the highest lane at or below the point (the first of equal
    // ones), or -1 for none.
    int TargetLaneIndex(Engine::Vector3 targetWorldPos) const;
    // Arms the target lane of the point and its prizes; its Index, or -1 for none.
    int ActivateLaneAndPrize(Engine::Vector3 targetWorldPos);
    // The lowest height a ring falling onto this lane (-1: none armed, so the
    // lowest lane) can still land at; none without lanes.
    std::optional<float> LandingFloorY(int laneIndex) const;
    // The prize whose success trigger fired during the current throw; the
    // last one to report is the one that counts.
    Prize* AcquiredPrize() const { return acquiredPrize.Get(); }
    // The caught prize's points without bonus; read it before Disarm.
    int GetPrizeScore() const;
    // Once the throw has ended no prize can be caught any more (the others
    // slide on under the landed ring during the settle): the one caught is
    // the one that pays. The prizes' bodies stay, so the ring lies as it fell.
    void CloseCatch();
    // The caught prize is forgotten, every lane's collider and every prize disarmed.
    void Disarm();

    const std::vector<Engine::Ref<Lane>>& Lanes() const { return lanes; }
    // In creation order.
    const std::vector<Engine::Ref<Prize>>& Prizes() const { return prizes; }
    Lane* LaneAt(int laneIndex) const;

    template <class Action>
    void ForEachLane(Action&& action) const {
        for (const Engine::Ref<Lane>& lane : lanes) action(*lane);
    }
    template <class Action>
    void ForEachPrize(Action&& action) const {
        for (const Engine::Ref<Prize>& prize : prizes) action(*prize);
    }

private:
    void OnPrizeCaught(Prize& prize);

    std::vector<Engine::Ref<Lane>> lanes;
    std::vector<Engine::Ref<Prize>> prizes;
    Engine::Ref<Prize> acquiredPrize;
};

}  // namespace MainGame
