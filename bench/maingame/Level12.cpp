/*
 * Loads the stage action of each level from 2 up to the top difficulty, applies them one after
 * another to the lanes, then sets the prizes swinging.
 */
#include "Level12.h"

#include <string>

#include "game/data/master/GameStageActionMaster.h"
#include "game/data/master/GameStageLevelMaster.h"
#include "game/data/master/MasterDataManager.h"
#include "game/main_game/BestScoreEffect.h"
#include "game/main_game/LaneManager.h"
#include "game/main_game/MainGameManager.h"

namespace MainGameBench {
namespace {
constexpr float kEveryPrize = 100;  // percent
}

void RaiseToLevel12(MainGame::LaneManager& laneManager) {
    // The actions build on each other in ascending order; a level whose load yields nothing is
    // skipped and the climb goes on.
    for (int level = 2; level <= Data::Master::GameStageLevelMaster::MaxDifficulty; ++level)
        if (auto action = MasterDataManager::Instance().Load<Data::Master::GameStageActionMaster>(
                MainGame::MainGameManager::StageActionMasterPathPrefix + std::to_string(level), true))
            MainGame::MainGameManager::ApplyStageAction(*action, laneManager);
    laneManager.PlayPrizePendulumAnimation(kEveryPrize);
}

void KeepConfettiFlying(BestScoreEffect& effect) {
    // Both tests on the left cracker must pass, so pieces still falling hold back the next burst.
    if (!effect.crackerLeft->IsPlaying() && effect.crackerLeft->ParticleCount() == 0) effect.Play();
}

}  // namespace MainGameBench
