#include "game/main_game/Result.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/services/AdManager.h"
#include "game/shell/RequireLinks.h"
#include "game/text/Texts.h"

namespace MainGame {
namespace {
constexpr const char* kRetireGuardRoutine = "GuardRetireButton";

// The coins were earned once the video has closed, whether or not the window
// is still there to show them.
void PayReward(int amount) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.AddCoin(amount);
    player.Save();
}

}  // namespace

void Result::Awake() {
    RequireLink(resultWindowGroup, "Result", "resultWindowGroup");
    RequireLink(retireButtonGroup, "Result", "retireButtonGroup");
    RequireLink(btnContinue, "Result", "btnContinue");
    RequireLink(btnReward, "Result", "btnReward");
    RequireLink(btnRetire, "Result", "btnRetire");
    RequireLink(timer, "Result", "timer");
    RequireLink(score, "Result", "score");
    RequireLink(rewardLabel, "Result", "rewardLabel");
    RequireLink(btnRepeatAnimation, "Result", "btnRepeatAnimation");
    RequireLink(playScore, "Result", "playScore");
    RequireLink(earnedCoin, "Result", "earnedCoin");
    SetGroupShown(resultWindowGroup, false);
    HideChoices();
    continueSubscription = btnContinue->onClick.Subscribe([this] { ShowRewardedInterstitial(true); });
    rewardSubscription = btnReward->onClick.Subscribe([this] { ShowRewardedInterstitial(false); });
    retireSubscription = btnRetire->onClick.Subscribe([this] { Retire(); });
    rewardLabel->SetAlpha(0);
}

bool Result::IsOpen() const { return resultWindowGroup->Alpha() == 1; }

bool Result::IsContinueShown() const { return IsButtonActive(btnContinue); }

bool Result::IsRetireShown() const { return retireButtonGroup->Alpha() == 1; }

bool Result::IsRewardShown() const { return IsButtonActive(btnReward); }

bool Result::IsRetireTappable() const { return IsRetireShown() && btnRetire->Interactable(); }

// Every opening starts from the hidden choices: a window closed by a continue
// may have set up the retire choice behind the video, and its coin button
// must not come back when no video is loaded any more.
void Result::Open(int lastScore, bool isContinuable, Callback onContinue, Callback onRetire) {
    score->SetNumber(lastScore);
    score->Refresh();
    HideChoices();
    SetGroupShown(resultWindowGroup, true);
    OnContinueEvent = std::move(onContinue);
    OnRetireEvent = std::move(onRetire);
    const AdManager* ads = AdManager::Instance();
    if (ads && ads->IsLoadedReward())
        ShowInterstitial(isContinuable);
    else
        OnTimeout();
}

// Counted up from nothing, so the eye goes from the play's score to the best.
void Result::ShowPlayRecord(int playScoreNumber, int earnedCoinNumber) {
    for (auto [number, destination] : {std::pair{playScore.Get(), playScoreNumber}, {earnedCoin.Get(), earnedCoinNumber}}) {
        number->Replace(0);
        number->PlayGraduallyChangeAnimation(destination, false);
    }
}

void Result::Close() {
    timer->Stop();
    SetGroupShown(resultWindowGroup, false);
    OnContinueEvent = nullptr;
    OnRetireEvent = nullptr;
}

void Result::HideChoices() {
    StopRoutine(kRetireGuardRoutine);
    SetGroupShown(retireButtonGroup, false);
    SetButtonActive(btnContinue, false);
    SetButtonActive(btnReward, false);
}

// The ad service shows an interstitial only every few requests and answers
// the others at once.
void Result::ShowInterstitial(bool isContinuable) {
    if (isAdShowing) return;
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsLoadedInterstitial()) {
        ShowCountdown(isContinuable);
        return;
    }
    isAdShowing = true;
    ads->ShowInterstitial([self = Engine::Ref<Result>(this), isContinuable] {
        if (Result* result = self.Get()) {
            result->ShowCountdown(isContinuable);
            result->isAdShowing = false;
        }
    });
}

// The ad service forgets a pending callback when asked again, so a second tap
// while a video is up must not reach it.
void Result::ShowRewardedInterstitial(bool isContinue) {
    if (isAdShowing) return;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    isAdShowing = true;
    ads->ShowRewardedInterstitial([self = Engine::Ref<Result>(this), isContinue](int amount) {
        if (!isContinue) PayReward(amount);
        if (Result* result = self.Get()) result->OnRewardedInterstitialClosed(isContinue, amount);
    });
}

// The continue does not look at the amount: a video closed early, or none
// shown at all, still continues the play.
void Result::OnRewardedInterstitialClosed(bool isContinue, int amount) {
    if (isContinue) {
        if (Callback callback = OnContinueEvent) callback();
        Close();
    } else {
        SetButtonActive(btnReward, false);
        PlayRewardLabelAnimation(amount);
    }
    isAdShowing = false;
}

// The retire button stays hidden during the countdown: the player takes the
// continue or waits for its end.
void Result::ShowCountdown(bool isContinuable) {
    if (!isContinuable) {
        OnTimeout();
        return;
    }
    SetButtonActive(btnContinue, true);
    timer->BeginCountdown([this] { OnTimeout(); });
    btnRepeatAnimation->Play();
}

void Result::Retire() {
    if (Callback callback = OnRetireEvent) callback();
}

void Result::OnTimeout() {
    btnRepeatAnimation->Stop();
    SetButtonActive(btnContinue, false);
    SetGroupShown(retireButtonGroup, true);
    StartRoutine(kRetireGuardRoutine, GuardRetireButton());
    const AdManager* ads = AdManager::Instance();
    if (ads && ads->IsLoadedReward()) SetButtonActive(btnReward, true);
}

// The button shows at once, dimmed, and takes taps a moment later.
Engine::Routine Result::GuardRetireButton() {
    btnRetire->SetInteractable(false);
    co_await Engine::WaitForSeconds(RetireGuardSeconds);
    btnRetire->SetInteractable(true);
}

// The label swells while it fades in, settles back, and stays.
void Result::PlayRewardLabelAnimation(int amount) {
    Engine::Label* label = rewardLabel.Get();
    label->SetText(Texts::Get(RewardTextKey, {{"amount", std::to_string(amount)}}));
    Engine::Transform& transform = label->GetTransform();
    Engine::Tween swell = Engine::TransformTweens::Scale(transform, RewardLabelSwellScale, RewardLabelSwellSeconds)
                              .OnComplete([labelRef = Engine::Ref<Engine::Label>(label)] {
                                  if (Engine::Label* settled = labelRef.Get())
                                      Engine::TransformTweens::Scale(settled->GetTransform(), 1, RewardLabelSwellSeconds);
                              });
    Engine::Sequence::Create()
        .AppendInterval(RewardLabelDelay)
        .Append(Engine::UiTweens::Fade(*label, 1, RewardLabelFadeSeconds))
        .Join(swell);
}

void Result::SetButtonActive(const Engine::Ref<Engine::Button>& button, bool isActive) {
    button->Object().SetActive(isActive);
}

bool Result::IsButtonActive(const Engine::Ref<Engine::Button>& button) { return button->Object().ActiveSelf(); }

// A hidden group lets every press through to what lies below.
void Result::SetGroupShown(const Engine::Ref<Engine::CanvasGroup>& group, bool isShown) {
    group->SetAlpha(isShown ? 1.f : 0.f);
    group->SetBlocksRaycasts(isShown);
}

void Result::WriteState(nlohmann::ordered_json& out) const {
    out["IsOpen"] = IsOpen();
    out["IsContinueShown"] = IsContinueShown();
    out["IsRetireShown"] = IsRetireShown();
    out["IsRewardShown"] = IsRewardShown();
    out["IsAdShowing"] = isAdShowing;
    out["Score"] = score->Number();
    out["PlayScore"] = playScore->Number();
    out["EarnedCoin"] = earnedCoin->Number();
    out["IsRetireTappable"] = IsRetireTappable();
}

}  // namespace MainGame
