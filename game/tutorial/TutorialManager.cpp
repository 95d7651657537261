#include "game/tutorial/TutorialManager.h"

#include "engine/ui/UiTweens.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/model/PlayerDataManager.h"
#include "game/shell/BackgroundManager.h"
#include "game/shell/RequireLinks.h"
#include "game/shell/AudioManager.h"

namespace Tutorial {
namespace {

using MainGame::Lane;
using MainGame::Prize;
using MainGame::Ring;

// A guide value that stands for no guide.
constexpr float NoGuide = -10.f;

// What the player is shown after `successCount` successes: the prize (its
// index is its lane's), the arrow's height (up to the lane's top) and the
// finger's rise (a swipe of that length reaches the lane at any natural pace;
// the back lane's is past the longest that counts), in world units from the
// guides' places at the ring.
struct Target {
    int prizeIndex;
    float arrowHeight;
    float fingerRise;
};
constexpr Target kTargets[TutorialManager::TargetNum] = {{1, 4.5f, 2.9f}, {0, 2.1f, 1.8f}, {2, 7.5f, 5.0f}};
constexpr Target kNoTarget{-1, NoGuide, NoGuide};

Target TargetOf(int successCount) {
    return successCount >= 0 && successCount < TutorialManager::TargetNum
               ? kTargets[static_cast<std::size_t>(successCount)]
               : kNoTarget;
}

template <class Guide>
void PlayOrStop(Guide& guide, float value) {
    if (value > NoGuide) {
        guide.Setup(value);
        guide.Play();
    } else {
        guide.Stop();
    }
}

}  // namespace

int TutorialManager::ShownPrizeIndex() const {
    for (const Engine::Ref<Prize>& prize : field.Prizes())
        if (prize->Object().ActiveSelf()) return prize->Index();
    return -1;
}

void TutorialManager::Awake() {
    RequireLink(tryAgainLabel, "TutorialManager", "tryAgainLabel");
    tryAgainLabel->SetAlpha(0);
    RequireLink(ring, "TutorialManager", "ring");
    RequireLink(prizeTemplate, "TutorialManager", "prizeTemplate");
    RequireLink(lanes, "TutorialManager", "lanes", TargetNum);
    RequireLink(sceneChangeButtons, "TutorialManager", "sceneChangeButtons");
    RequireLink(resultView, "TutorialManager", "resultView");
    RequireLink(arrowAnimator, "TutorialManager", "arrowAnimator");
    RequireLink(fingerAnimator, "TutorialManager", "fingerAnimator");
    resultView->SetActive(false);
    // The buttons call their listeners before they change the scene, so the record is saved first.
    for (const Engine::Ref<Util::SceneChangeButton>& button : sceneChangeButtons)
        finishSubscriptions.push_back(button->OnClickListener.Subscribe([this] { Finish(); }));
}

// The guided play sounds like the play.
void TutorialManager::Start() {
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeBgm(AudioManager::BgmName::Main_Game);
    StartRoutine(StartTutorial());
}

Engine::Routine TutorialManager::StartTutorial() {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // Switched over, not set: nothing is saved until Finish.
    player.SwitchAudioActivity();
    player.SwitchVibrateActivity();
    if (BackgroundManager* background = BackgroundManager::Instance())
        background->ChangeSprite(player.SelectBackgroundSkinId());
    throwSettler.Wire(*this, *ring, field, {[this] { Success(); }, [this] { Failure(); }, {}});
    InitializeLane();
    SwitchActivePrize();
    SwitchGuideAnimation();

    co_await Engine::WaitUntil([this] { return isGameEnd; });
    arrowAnimator->Object().SetActive(false);
    fingerAnimator->Object().SetActive(false);
    resultView->SetActive(true);
}

// One prize per lane, standing still at the lane's entry point; its Index is its lane's.
void TutorialManager::InitializeLane() {
    field.Build(lanes, [this](Lane& lane, int laneIndex) {
        field.CreatePrize(prizeTemplate, lane, lane.GetPrizeEntryPoint(), laneIndex);
    });
}

// A tutorial prize never moves, so it never comes back by itself once taken.
// A fresh one takes its place rather than a respawn of it, whose model could
// be a fake that no throw can win.
void TutorialManager::ReplacePrize(Prize& taken) {
    const Lane* lane = field.LaneAt(taken.LaneIndex());
    if (!lane || !field.ReplacePrize(taken, prizeTemplate, lane->GetPrizeEntryPoint())) return;
    SwitchActivePrize();
}

void TutorialManager::Success() {
    ++successCount;
    if (successCount >= TargetNum) isGameEnd = true;
    Refresh();
    SwitchActivePrize();
    SwitchGuideAnimation();
}

// A miss costs nothing: the same target and guide stay.
void TutorialManager::Failure() {
    const Engine::Ref<Prize> taken(field.AcquiredPrize());
    Refresh();
    if (Prize* prize = taken.Get()) ReplacePrize(*prize);
    ShowTryAgain();
}

// The guide stays as it was: the word only says the throw did not count.
void TutorialManager::ShowTryAgain() {
    tryAgain.Kill();
    tryAgainLabel->SetAlpha(1);
    tryAgain = Engine::Sequence::Create()
                   .AppendInterval(TryAgainHoldSeconds)
                   .Append(Engine::UiTweens::Fade(*tryAgainLabel, 0, TryAgainFadeSeconds))
                   .SetTarget(Engine::Ref<TutorialManager>(this));
}

void TutorialManager::OnDestroy() { tryAgain.Kill(); }

// Unlike the main game, a caught prize goes whatever the outcome.
void TutorialManager::Refresh() {
    ring->Refresh();
    if (Prize* prize = field.AcquiredPrize()) prize->Deactivate();
    field.Disarm();
}

void TutorialManager::Finish() {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.FinishFirstPlay();
    player.Save();
}

// Hidden prizes are inactive, so they cannot be hit at all.
void TutorialManager::SwitchActivePrize() {
    const int target = TargetOf(successCount).prizeIndex;
    field.ForEachPrize([target](Prize& prize) { prize.Object().SetActive(prize.Index() == target); });
}

void TutorialManager::SwitchGuideAnimation() {
    const Target target = TargetOf(successCount);
    PlayOrStop(*arrowAnimator, target.arrowHeight);
    PlayOrStop(*fingerAnimator, target.fingerRise);
}

void TutorialManager::WriteState(nlohmann::ordered_json& out) const {
    out["SuccessCount"] = successCount;
    out["IsGameEnd"] = isGameEnd;
    out["ShownPrizeIndex"] = ShownPrizeIndex();
    out["Throws"] = throwSettler.Throws().ToJson();
}

}  // namespace Tutorial
