#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/shell/Score.h"
#include "game/util/CircleCountdownTimer.h"
#include "game/util/RepeatScalingButtonAnimator.h"

namespace MainGame {

// The window that ends every play. It passes the ad service's interstitial
// cadence, then offers a continue for a rewarded video under a short radial
// countdown when the play may continue; when the countdown ends (or no
// continue is allowed) it offers retirement and, while a rewarded video is
// loaded, coins for watching one. It asks for one ad at a time.
class Result : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* RewardTextKey = "result.reward";  // the coins paid fill {amount}
    static constexpr float RewardLabelDelay = 0.25f;
    static constexpr float RewardLabelFadeSeconds = 0.5f;
    static constexpr float RewardLabelSwellScale = 1.2f;
    static constexpr float RewardLabelSwellSeconds = 0.25f;
    // The retire choice appears where the continue button was: a tap meant for
    // CONTINUE that lands a moment late must not end the run.
    static constexpr float RetireGuardSeconds = 0.6f;

    // Editor-set.
    Engine::Ref<Engine::CanvasGroup> resultWindowGroup;
    Engine::Ref<Engine::CanvasGroup> retireButtonGroup;  // inside the window group
    Engine::Ref<Engine::Button> btnContinue;
    Engine::Ref<Engine::Button> btnReward;
    Engine::Ref<Engine::Button> btnRetire;
    Engine::Ref<Util::CircleCountdownTimer> timer;
    Engine::Ref<Score> score;       // the number Open is given: the stored best score
    Engine::Ref<Score> playScore;   // the score of the play that just ended
    Engine::Ref<Score> earnedCoin;  // the coins that play earned
    Engine::Ref<Engine::Label> rewardLabel;
    Engine::Ref<Util::RepeatScalingButtonAnimator> btnRepeatAnimation;

    bool IsAdShowing() const { return isAdShowing; }
    bool IsOpen() const;
    bool IsContinueShown() const;
    bool IsRetireShown() const;
    bool IsRewardShown() const;
    // The retire button is shown and takes taps (after its guard time).
    bool IsRetireTappable() const;

    // Shows lastScore and starts the window's course. onContinue runs once
    // the continue video has closed, before the window closes itself;
    // onRetire runs at every click on the retire button, and the window
    // stays as it is.
    void Open(int lastScore, bool isContinuable, Callback onContinue, Callback onRetire);
    // The ended play's own numbers, counted up beside the best score; the
    // controller gives them just before Open.
    void ShowPlayRecord(int playScoreNumber, int earnedCoinNumber);

    const char* StateName() const override { return "Result"; }
    void WriteState(nlohmann::ordered_json& out) const override;

protected:
    void Awake() override;

private:
    void Close();
    void HideChoices();
    void ShowInterstitial(bool isContinuable);
    void ShowRewardedInterstitial(bool isContinue);
    void OnRewardedInterstitialClosed(bool isContinue, int amount);
    void ShowCountdown(bool isContinuable);
    void Retire();
    void OnTimeout();
    Engine::Routine GuardRetireButton();
    void PlayRewardLabelAnimation(int amount);
    static void SetButtonActive(const Engine::Ref<Engine::Button>& button, bool isActive);
    static bool IsButtonActive(const Engine::Ref<Engine::Button>& button);
    static void SetGroupShown(const Engine::Ref<Engine::CanvasGroup>& group, bool isShown);

    bool isAdShowing = false;
    Callback OnContinueEvent;
    Callback OnRetireEvent;
    Engine::Subscription continueSubscription, rewardSubscription, retireSubscription;
};

}  // namespace MainGame
