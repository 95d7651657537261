#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/main_game/Lane.h"
#include "game/main_game/Prize.h"
#include "game/main_game/PrizeField.h"

namespace MainGame {

// The prize field: rows of prizes along the lanes. It arms the one lane
// under a falling ring and that lane's prizes, settles a throw on the prizes,
// and applies what each difficulty asks of them: speed, reversals, periodic
// reversal, pendulums and lane bobbing.
class LaneManager : public Engine::Component {
public:
    static constexpr int MinLaneNum = 2;
    // Reversing one lane draws from this many lanes, whatever the field holds.
    static constexpr int ReverseLaneDrawNum = 3;

    // Editor-set.
    Engine::Template prizeTemplate;   // the prize object (with a Prize component)
    std::vector<Engine::Ref<Lane>> lanes;  // in index order; lower indices are drawn in front

    // Lane by lane, and within a lane from left to right.
    const std::vector<Engine::Ref<Prize>>& Prizes() const { return field.Prizes(); }
    // The prize whose success trigger fired during the current throw.
    Prize* AcquiredPrize() const { return field.AcquiredPrize(); }
    // What a throw sees of the field: the main game's throws arm and read it.
    PrizeField& Field() { return field; }
    // The periodic reversal routine of each prize, by the prize's Index.
    const std::map<int, Engine::RoutineHandle>& RandomMoveRoutines() const { return randomMoveRoutines; }

    // Builds the prize field, once, when the main game starts.
    void Initialize();
    // Arms the highest lane at or below the point, and its prizes; its Index, or -1 for none.
    int ActivateLaneAndPrize(Engine::Vector3 targetWorldPos);
    // The taken prize's score without bonus; call it before ResultAction.
    int GetPrizeScore() const;
    void SetPrizeBonusScore(int bonus);
    // Settles the throw on the prizes and disarms the field.
    void ResultAction(bool isSuccess);
    void SetPrizeMoveSpeed(float speed);
    void SetLaneMoveEnabled(bool isMove);
    // Reverses one lane drawn at random, or every prize.
    void ChangePrizeMoveDirection(bool isAll);
    // Every prize of lane 0, 1, 2 reverses every rate.x, .y, .z seconds, from now on.
    void SetRandomPrizeMoveDirection(Engine::Vector3 rate);
    // Each prize starts swinging with this chance in percent.
    void PlayPrizePendulumAnimation(float probability);

protected:
    void Awake() override;

private:
    void CreateLanePrizes(Lane& lane, int& prizeIndex);
    Engine::Routine LoopInvokeForEach(float interval, std::function<void()> onEvent);

    PrizeField field;
    std::map<int, Engine::RoutineHandle> randomMoveRoutines;
};

}  // namespace MainGame
