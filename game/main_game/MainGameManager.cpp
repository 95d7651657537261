#include "game/main_game/MainGameManager.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/master/GameStageActionMaster.h"
#include "game/data/master/GameStageLevelMaster.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/master/SkinMaster.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/main_game/BestScoreEffect.h"
#include "game/main_game/LaneManager.h"
#include "game/main_game/LevelBanner.h"
#include "game/main_game/Life.h"
#include "game/main_game/Result.h"
#include "game/services/AdManager.h"
#include "game/shell/SceneManager.h"
#include "game/shell/RequireLinks.h"
#include "game/shell/Score.h"
#include "game/shell/AudioManager.h"

namespace MainGame {
namespace {
using Data::Master::GameStageActionMaster;
using Data::Master::GameStageLevelMaster;

template <class T>
std::shared_ptr<T> LoadMaster(const std::string& path) {
    return MasterDataManager::Instance().Load<T>(path, true);
}
}  // namespace

void MainGameManager::Awake() {
    RequireLink(ring, "MainGameManager", "ring");
    RequireLink(life, "MainGameManager", "life");
    RequireLink(score, "MainGameManager", "score");
    RequireLink(result, "MainGameManager", "result");
    RequireLink(laneManager, "MainGameManager", "laneManager");
    RequireLink(bestScoreEffect, "MainGameManager", "bestScoreEffect");
    RequireLink(levelBanner, "MainGameManager", "levelBanner");
    PlayerDataManager::Instance().Load();
    stageLevelMaster = LoadMaster<GameStageLevelMaster>(StageLevelMasterPath);
    LoadStageActionMaster();
    skinMaster = LoadMaster<Data::Master::SkinMaster>(SkinMasterPath);
    if (stageLevelMaster) {
        nextNeedScore = stageLevelMaster->GetNeedScoreByDifficulty(difficulty + 1);
        bonusScore = stageLevelMaster->GetBonusScoreByDifficulty(difficulty);
    } else {
        // Without the table the play stays at its first level rather than rising at every throw.
        Engine::Log::Error("難易度テーブルを読み込めないため、難易度は上がりません");
        nextNeedScore = GameStageLevelMaster::UnreachableNeedScore;
    }
    UpdateUserPlayRecord();
}

void MainGameManager::UpdateUserPlayRecord() {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.ProgressTotalPlayCount();
    if (skinMaster)
        player.MergeNewSkinIds(skinMaster->FetchAllAchieveSkinIds(Data::Master::SkinMaster::Condition::PlayCount,
                                                                  player.TotalPlayCount(), &player.AcquiredSkinIds()));
    player.Save();
}

void MainGameManager::LoadStageActionMaster() {
    stageActionMaster = LoadMaster<GameStageActionMaster>(StageActionMasterPathPrefix + std::to_string(difficulty));
}

void MainGameManager::Start() {
    SetUpSound();
    StartRoutine(StartGame());
}

// The play's music, and the effects of its moments loaded before any of them comes.
void MainGameManager::SetUpSound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;  // a boot object: a play built on its own in a test has none
    audio->ChangeBgm(AudioManager::BgmName::Main_Game);
    for (const auto key : {AudioManager::SeName::Get_Point, AudioManager::SeName::Get_Bonus,
                           AudioManager::SeName::Level_Up, AudioManager::SeName::Game_End})
        audio->LoadSe(key);
}

Engine::Routine MainGameManager::StartGame() {
    SetUpPlay();
    co_await Engine::WaitUntil([this] { return isGameEnd; });
    UpdateUserScoreRecord();
    OpenResult(true);
}

void MainGameManager::SetUpPlay() {
    if (AdManager* ads = AdManager::Instance()) ads->Preload();
    throwSettler.Wire(*this, *ring, laneManager->Field(), {[this] { Success(); }, [this] { Failure(); }, [this] { return bonusScore; }});
    life->Initialize(StartLife);
    laneManager->Initialize();
}

void MainGameManager::Success() {
    PlaySe(IsBonusPrizeTaken() ? AudioManager::SeName::Get_Bonus : AudioManager::SeName::Get_Point);
    const long long throwPoints = TakeThrowPoints();
    throwSettler.RecordPoints(throwPoints);
    AddThrowScore(throwPoints);
    PlayBestScoreEffectOnce();
    PayThrowCoins(throwPoints);
    laneManager->ResultAction(true);
    ring->Refresh();
    ProgressStage();
}

// The caught prize's points and the level's bonus, which its success
// animation shows too. Summed wide: a prize table with absurd scores must not
// overflow the score.
long long MainGameManager::TakeThrowPoints() {
    laneManager->SetPrizeBonusScore(bonusScore);
    return static_cast<long long>(laneManager->GetPrizeScore()) + bonusScore;
}

// The score jumps at once, without counting.
void MainGameManager::AddThrowScore(long long points) {
    const long long sum = score->Number() + points;
    score->SetNumber(static_cast<int>(std::min<long long>(sum, MaxScore)));
    score->Refresh();
}

// The stored high score changes only at the end of a play, so this compares
// with the best of earlier plays.
void MainGameManager::PlayBestScoreEffectOnce() {
    if (isPlayedBestScoreEffect || score->Number() <= PlayerDataManager::Instance().HighScore()) return;
    bestScoreEffect->Play();
    isPlayedBestScoreEffect = true;
}

// Coins are earned and stored throw by throw, not at the end of the play.
// What the balance really rose by is counted for the result window: the coin
// limit may have cut the payment.
void MainGameManager::PayThrowCoins(long long points) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    const int before = player.Coin();
    player.AddCoin(player.ConvertToCoinFromScore(static_cast<int>(std::clamp<long long>(points, INT_MIN, INT_MAX))));
    earnedCoin += player.Coin() - before;
    player.Save();
}

// A miss before the first point costs no life; the miss that finds no life left ends the play.
void MainGameManager::Failure() {
    if (score->Number() == 0) {
        ring->Refresh();
        laneManager->ResultAction(false);
        return;
    }
    laneManager->ResultAction(false);
    if (life->RemainNum() > 0) {
        life->Reduce();
        ring->Refresh();
        return;
    }
    isGameEnd = true;
    PlaySe(AudioManager::SeName::Game_End);
    ring->Stop();
}

// One level per successful throw at most, however many thresholds it passed.
void MainGameManager::ProgressStage() {
    if (score->Number() < nextNeedScore) return;
    ++difficulty;
    if (difficulty > GameStageLevelMaster::MaxDifficulty) return;
    if (stageLevelMaster) {
        nextNeedScore = stageLevelMaster->GetNeedScoreByDifficulty(difficulty + 1);
        bonusScore = stageLevelMaster->GetBonusScoreByDifficulty(difficulty);
    }
    LoadStageActionMaster();
    if (stageActionMaster) ApplyStageAction(*stageActionMaster, *laneManager);
    PlaySe(AudioManager::SeName::Level_Up);
    levelBanner->Play(difficulty);
}

bool MainGameManager::IsBonusPrizeTaken() const {
    const Prize* taken = laneManager->Field().AcquiredPrize();
    return taken && taken->Kind() == Data::Model::PrizeKind::Bonus;
}

void MainGameManager::PlaySe(AudioManager::SeName key) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(key);
}

void MainGameManager::ApplyStageAction(const GameStageActionMaster& action, LaneManager& laneManager) {
    laneManager.SetPrizeMoveSpeed(action.PrizeMoveSpeed());
    laneManager.SetLaneMoveEnabled(action.IsMoveLane());
    if (action.IsSingleReverseMoveDirection()) laneManager.ChangePrizeMoveDirection(false);
    if (action.IsAllReverseMoveDirection()) laneManager.ChangePrizeMoveDirection(true);
    if (action.IsRandomMoveDirection()) laneManager.SetRandomPrizeMoveDirection(action.RandomRate());
    laneManager.PlayPrizePendulumAnimation(static_cast<float>(action.PrizePendulumProbability()));
}

// Both lists are fetched before either is merged. After a continue the whole
// score of the play is passed again, points before the continue included.
void MainGameManager::UpdateUserScoreRecord() {
    using Condition = Data::Master::SkinMaster::Condition;
    PlayerDataManager& player = PlayerDataManager::Instance();
    const int number = score->Number();
    player.UpdateHighScore(number);
    player.UpdateTotalScore(number);
    if (skinMaster) {
        const std::vector<int> highIds =
            skinMaster->FetchAllAchieveSkinIds(Condition::HighScore, player.HighScore(), &player.AcquiredSkinIds());
        const std::vector<int> totalIds =
            skinMaster->FetchAllAchieveSkinIds(Condition::TotalScore, player.TotalScore(), &player.AcquiredSkinIds());
        player.MergeNewSkinIds(highIds);
        player.MergeNewSkinIds(totalIds);
    }
    player.Save();
}

// The window's main number is the stored high score, which holds this play's
// score when it is a new best; the play's own score and coins go beside it.
void MainGameManager::OpenResult(bool isContinuable) {
    result->ShowPlayRecord(score->Number(), earnedCoin);
    result->Open(
        PlayerDataManager::Instance().HighScore(), isContinuable, [this] { OnResultContinue(); },
        [this] { OnResultRetire(); });
}

void MainGameManager::OnResultContinue() {
    Engine::Log::Record(Engine::LogLevel::Warning, "Continue");
    StartRoutine(Restart());
}

// Only the lives and the ring start again: the score, the difficulty, the
// best-score effect and the field carry on, and no play is counted.
Engine::Routine MainGameManager::Restart() {
    isGameEnd = false;
    life->Initialize(StartLife);
    ring->Refresh();
    co_await Engine::WaitUntil([this] { return isGameEnd; });
    UpdateUserScoreRecord();
    OpenResult(false);
}

void MainGameManager::OnResultRetire() {
    Engine::Log::Record(Engine::LogLevel::Warning, "Retire");
    if (SceneManager* scenes = SceneManager::Instance()) scenes->ChangeSceneFade(SceneManager::SceneNames::Title);
}

void MainGameManager::WriteState(nlohmann::ordered_json& out) const {
    out["Difficulty"] = difficulty;
    out["NextNeedScore"] = nextNeedScore;
    out["BonusScore"] = bonusScore;
    out["EarnedCoin"] = earnedCoin;
    out["IsGameEnd"] = isGameEnd;
    out["IsPlayedBestScoreEffect"] = isPlayedBestScoreEffect;
    out["Score"] = score->Number();
    out["RemainNum"] = life->RemainNum();
    out["RingState"] = std::string(ExtensionMethods::EnumExtensions::Name(ring->MyState()).value_or(""));
    out["Throws"] = throwSettler.Throws().ToJson();
}

}  // namespace MainGame
