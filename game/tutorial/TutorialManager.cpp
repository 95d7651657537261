#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/BackgroundManager.h"

namespace Tutorial {
namespace {

using MainGame::Lane;
using MainGame::Prize;
using MainGame::Ring;

// A guide value that stands for no guide.
constexpr float NoGuide = -10.f;

// What the player is shown after `successCount` successes: the prize (its
// index is its lane's), the arrow's height and the finger's rise, in world
// units from the guides' places at the ring.
struct Target {
    int prizeIndex;
    float arrowHeight;
    float fingerRise;
};
constexpr Target kTargets[TutorialManager::TargetNum] = {{1, 5.4f, 5.2f}, {0, 3.2f, 3.0f}, {2, 7.7f, 7.5f}};
constexpr Target kNoTarget{-1, NoGuide, NoGuide};

Target TargetOf(int successCount) {
    return successCount >= 0 && successCount < TutorialManager::TargetNum
               ? kTargets[static_cast<std::size_t>(successCount)]
               : kNoTarget;
}

template <class Guide>
void PlayOrStop(Guide* guide, float value) {
    if (!guide) return;
    if (value > NoGuide) {
        guide->Setup(value);
        guide->Play();
    } else {
        guide->Stop();
    }
}

}  // namespace

int TutorialManager::ShownPrizeIndex() const {
    for (const Engine::Ref<Prize>& ref : prizes)
        if (const Prize* prize = ref.Get(); prize && prize->Object().ActiveSelf()) return prize->Index();
    return -1;
}

void TutorialManager::Awake() {
    if (resultView) resultView->SetActive(false);
    // The buttons call their listeners before they change the scene, so the record is saved first.
    for (const Engine::Ref<Util::SceneChangeButton>& ref : sceneChangeButtons)
        if (Util::SceneChangeButton* button = ref.Get())
            finishSubscriptions.push_back(button->OnClickListener.Subscribe([this] { Finish(); }));
}

void TutorialManager::Start() { StartRoutine(StartTutorial()); }

Engine::Routine TutorialManager::StartTutorial() {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // Switched over, not set: nothing is saved until Finish.
    player.SwitchAudioActivity();
    player.SwitchVibrateActivity();
    if (BackgroundManager* background = BackgroundManager::Instance())
        background->ChangeSprite(player.SelectBackgroundSkinId());
    if (ring) {
        ring->Initialize();
        ring->OnFallStart = [this](Engine::Vector3 worldPos) { OnRingFallStart(worldPos); };
        ring->OnThrowEnd = [this](Ring::ThrowEndType type) { OnRingThrowEnd(type); };
    }
    InitializeLane();
    SwitchActivePrize();
    SwitchGuideAnimation();

    co_await Engine::WaitUntil([this] { return isGameEnd; });
    if (arrowAnimator) arrowAnimator->Object().SetActive(false);
    if (fingerAnimator) fingerAnimator->Object().SetActive(false);
    if (resultView) resultView->SetActive(true);
}

// One prize per lane, standing still at the lane's entry point.
void TutorialManager::InitializeLane() {
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        Lane* lane = lanes[i].Get();
        if (!lane) {
            Engine::Log::Error("TutorialManager: lane " + std::to_string(i) + " is missing");
            continue;
        }
        const int laneIndex = static_cast<int>(i);
        lane->Initialize(laneIndex);
        if (Prize* prize = CreatePrize(*lane, laneIndex)) prizes.emplace_back(prize);
    }
}

// The prize is a child of its lane; its first model is never fake.
Prize* TutorialManager::CreatePrize(Lane& lane, int laneIndex) {
    Engine::SceneObject& object = Engine::Instantiate(prizeTemplate, &lane.Object());
    Prize* prize = object.GetComponent<Prize>();
    if (!prize) {
        Engine::Log::Error("TutorialManager: the prize template makes no Prize");
        Engine::Destroy(&object);
        return nullptr;
    }
    prize->Initialize(laneIndex, laneIndex);
    prize->OnSuccessTriggerEvent = [this](Prize& reporter) { acquiredPrize = &reporter; };
    object.GetTransform().SetPosition(lane.GetPrizeEntryPoint());
    return prize;
}

// A tutorial prize never moves, so it never comes back by itself once taken.
// A fresh one takes its place rather than a respawn of it, whose model could
// be a fake that no throw can win.
void TutorialManager::ReplacePrize(Prize& taken) {
    const auto slot = std::find(prizes.begin(), prizes.end(), &taken);
    const int laneIndex = taken.LaneIndex();
    Lane* lane = laneIndex >= 0 && static_cast<std::size_t>(laneIndex) < lanes.size()
                     ? lanes[static_cast<std::size_t>(laneIndex)].Get()
                     : nullptr;
    if (slot == prizes.end() || !lane) return;
    taken.Object().SetActive(false);
    Engine::Destroy(&taken.Object());
    *slot = CreatePrize(*lane, laneIndex);
    SwitchActivePrize();
}

void TutorialManager::OnRingFallStart(Engine::Vector3 worldPos) {
    const int index = ActivateLaneAndPrize(worldPos);
    if (ring) ring->SetRingTopSpriteOrder(index);
}

void TutorialManager::OnRingThrowEnd(Ring::ThrowEndType type) {
    switch (type) {
        case Ring::ThrowEndType::ForceFailure: Failure(); break;
        case Ring::ThrowEndType::Failure: StartRoutine(DelayInvoke(SettleDelay, [this] { Failure(); })); break;
        case Ring::ThrowEndType::Success: StartRoutine(DelayInvoke(SettleDelay, [this] { Success(); })); break;
    }
}

// The highest lane at or below the point (the first of equal ones), and its shown prize.
int TutorialManager::ActivateLaneAndPrize(Engine::Vector3 targetWorldPos) {
    const Lane* target = nullptr;
    for (const Engine::Ref<Lane>& ref : lanes) {
        const Lane* lane = ref.Get();
        if (!lane) continue;
        const float y = lane->TriggerPos().y;
        if (y <= targetWorldPos.y && (!target || y > target->TriggerPos().y)) target = lane;
    }
    const int targetIndex = target ? target->Index() : -1;
    for (const Engine::Ref<Lane>& lane : lanes)
        if (lane) lane->Activate(targetIndex);
    for (const Engine::Ref<Prize>& prize : prizes)
        if (prize) prize->Activate(targetIndex);
    return targetIndex;
}

Engine::Routine TutorialManager::DelayInvoke(float delay, std::function<void()> onComplete) {
    co_await Engine::WaitForSeconds(delay);
    if (onComplete) onComplete();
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
    const Engine::Ref<Prize> taken = acquiredPrize;
    Refresh();
    if (Prize* prize = taken.Get()) ReplacePrize(*prize);
}

void TutorialManager::Refresh() {
    if (ring) ring->Refresh();
    if (Prize* prize = acquiredPrize.Get()) prize->Deactivate();
    acquiredPrize.Reset();
    for (const Engine::Ref<Lane>& lane : lanes)
        if (lane) lane->Refresh();
    for (const Engine::Ref<Prize>& prize : prizes)
        if (prize) prize->Refresh(false);
}

void TutorialManager::Finish() {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.FinishFirstPlay();
    player.Save();
}

// Hidden prizes are inactive, so they cannot be hit at all.
void TutorialManager::SwitchActivePrize() {
    const int target = TargetOf(successCount).prizeIndex;
    for (const Engine::Ref<Prize>& ref : prizes)
        if (Prize* prize = ref.Get()) prize->Object().SetActive(prize->Index() == target);
}

void TutorialManager::SwitchGuideAnimation() {
    const Target target = TargetOf(successCount);
    PlayOrStop(arrowAnimator.Get(), target.arrowHeight);
    PlayOrStop(fingerAnimator.Get(), target.fingerRise);
}

void TutorialManager::WriteState(nlohmann::ordered_json& out) const {
    out["SuccessCount"] = successCount;
    out["IsGameEnd"] = isGameEnd;
    out["ShownPrizeIndex"] = ShownPrizeIndex();
}

}  // namespace Tutorial
