#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/main_game/MainGameConstants.h"
#include "game/main_game/Ring.h"
#include "game/main_game/ThrowSettler.h"
#include "game/shell/AudioManager.h"

class BestScoreEffect;
class Score;

namespace Data::Master {
class GameStageActionMaster;
class GameStageLevelMaster;
class SkinMaster;
}  // namespace Data::Master

namespace MainGame {

class LaneManager;
class LevelBanner;
class Life;
class Result;

// The controller of the main game scene: it counts the play, sets up the
// ring, the lives and the prize field, turns every throw into points, coins,
// lost lives and rises of difficulty, and ends the play when a miss finds no
// life left. At each end it records the scores and opens the result window,
// from which the player continues once or retires to the title.
class MainGameManager : public Engine::Component {
public:
    // The prize field's layout, which the lanes and the prizes use.
    static constexpr float PrizeMargin = MainGameConstants::PrizeMargin;
    static constexpr int PrizeCreateNum = MainGameConstants::PrizeCreateNum;
    static constexpr float WorldLeftStartPos = MainGameConstants::WorldLeftStartPos;
    static constexpr float WorldRightEndPos = MainGameConstants::WorldRightEndPos;

    static constexpr int StartLife = 4;
    static constexpr int MaxScore = 999999;
    static constexpr float SettleDelay = ThrowSettler::SettleDelay;

    static constexpr const char* StageLevelMasterPath = "Data/GameStageLevelMaster";
    static constexpr const char* StageActionMasterPathPrefix = "Data/GameStageActionMaster_";
    static constexpr const char* SkinMasterPath = "Data/SkinMaster";

    // Editor-set.
    Engine::Ref<Ring> ring;
    Engine::Ref<Life> life;
    Engine::Ref<Score> score;
    Engine::Ref<Result> result;
    Engine::Ref<LaneManager> laneManager;
    Engine::Ref<BestScoreEffect> bestScoreEffect;
    Engine::Ref<LevelBanner> levelBanner;

    int Difficulty() const { return difficulty; }
    const Data::Master::GameStageLevelMaster* StageLevelMaster() const { return stageLevelMaster.get(); }
    const Data::Master::GameStageActionMaster* StageActionMaster() const { return stageActionMaster.get(); }
    const Data::Master::SkinMaster* SkinMaster() const { return skinMaster.get(); }
    int NextNeedScore() const { return nextNeedScore; }
    int BonusScore() const { return bonusScore; }
    bool IsGameEnd() const { return isGameEnd; }
    bool IsPlayedBestScoreEffect() const { return isPlayedBestScoreEffect; }
    // The coins the throws of this play paid, a continued play's included.
    int EarnedCoin() const { return earnedCoin; }

    // A level's stage action reaching the field, in its order. The frame
    // benchmark replays the levels with it.
    static void ApplyStageAction(const Data::Master::GameStageActionMaster& action, LaneManager& laneManager);

    const char* StateName() const override { return "MainGameManager"; }
    void WriteState(nlohmann::ordered_json& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    // The start routine: sets up the play, then waits for its end.
    Engine::Routine StartGame();
    void SetUpPlay();
    void SetUpSound();
    static void PlaySe(AudioManager::SeName key);

    // A throw settles as a success or a failure; the settler calls these.
    void Success();
    void Failure();
    // The steps of a success, in their order.
    long long TakeThrowPoints();
    void AddThrowScore(long long points);
    void PlayBestScoreEffectOnce();
    void PayThrowCoins(long long points);
    void ProgressStage();
    bool IsBonusPrizeTaken() const;
    void UpdateUserPlayRecord();
    void LoadStageActionMaster();

    // The end of a play: the scores are recorded and the window opens; only
    // the first end offers a continue.
    void UpdateUserScoreRecord();
    void OpenResult(bool isContinuable);
    void OnResultContinue();
    // The continued play, up to its own end.
    Engine::Routine Restart();
    void OnResultRetire();

    ThrowSettler throwSettler;
    int difficulty = 1;
    std::shared_ptr<Data::Master::GameStageLevelMaster> stageLevelMaster;
    std::shared_ptr<Data::Master::GameStageActionMaster> stageActionMaster;
    std::shared_ptr<Data::Master::SkinMaster> skinMaster;
    int nextNeedScore = 0;
    int bonusScore = 0;
    bool isGameEnd = false;
    bool isPlayedBestScoreEffect = false;
    int earnedCoin = 0;
};

}  // namespace MainGame
