#pragma once

namespace MainGame {
class LaneManager;
}
class BestScoreEffect;

namespace MainGameBench {

// Every rise from level 2 to 12 reaches the field as the controller applies
// it, and then every prize swings: the busiest field a play can show.
void RaiseToLevel12(MainGame::LaneManager& laneManager);
// Keeps confetti in the air: the effect fires again once the last piece has landed.
void KeepConfettiFlying(BestScoreEffect& effect);

}  // namespace MainGameBench
