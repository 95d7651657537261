/*
 * Runs the house ads as a small state machine with one slot per ad kind: Load starts a countdown,
 * Update turns it into a ready or failed ad, Show puts the card up and Close empties the slot
 * again. Both kinds share the record of the ad on screen, so only one card is up at a time. Each
 * step that the game must hear about goes through Report as a text message.
 */
#include "sdk/ads/HouseAdStage.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/HouseAdLayout.h"

namespace Sdk {
namespace {

const char* EventOf(HouseAdStage::Kind kind, const char* interstitial, const char* rewardedVideo) {
    return kind == HouseAdStage::Kind::Interstitial ? interstitial : rewardedVideo;
}

const char* NameOf(HouseAdStage::Kind kind) {
    return kind == HouseAdStage::Kind::Interstitial ? "interstitial" : "rewarded video";
}

}  // namespace

void HouseAdStage::Awake() {
    Object().MarkSurvivesSceneChanges();
    HouseAdLayout::AddCanvas(Object(), CanvasSortingOrder);
}

void HouseAdStage::SetBannerShown(bool isShown) {
    // The banner is built on the first show and afterwards only switched on and off; hiding one
    // that was never shown builds nothing.
    if (isShown && !banner_) banner_ = &HouseAdLayout::AddBanner(Object());
    if (Engine::SceneObject* banner = banner_.Get()) banner->SetActive(isShown);
}

bool HouseAdStage::IsBannerShown() const {
    const Engine::SceneObject* banner = banner_.Get();
    return banner && banner->ActiveSelf();
}

void HouseAdStage::Load(Kind kind) {
    Slot& slot = SlotOf(kind);
    // Only an empty slot starts loading: repeating the request while an ad loads, waits or shows
    // neither restarts the countdown nor brings a second event.
    if (slot.state != SlotState::Empty) return;
    slot = {SlotState::Loading, options_.loadFrames};
}

bool HouseAdStage::IsReady(Kind kind) const { return SlotOf(kind).state == SlotState::Ready; }

void HouseAdStage::Show(Kind kind) {
    // The check covers both kinds, so a ready video is also refused while an interstitial is up.
    // The refused ad keeps its slot, and no event is sent.
    if (showing_ || !IsReady(kind)) {
        Engine::Log::Warning(std::string("Ad SDK: asked to show a ") + NameOf(kind) + " that is not ready");
        return;
    }
    SlotOf(kind).state = SlotState::Showing;
    showing_ = kind;
    shownSeconds_ = 0;
    isRewardApproved_ = false;
    const bool isVideo = kind == Kind::RewardedVideo;
    auto card = HouseAdLayout::AddCard(Object(), isVideo ? "Watch to earn a reward" : "Sponsored", isVideo);
    card_ = card.root;
    caption_ = card.caption;
    closeSubscription_ = card.close->onClick.Subscribe([this] { Close(); });
    // Fills in the caption at once instead of leaving it blank until the next Update; a 5-second
    // video starts at "Reward in 5 s".
    RefreshCaption();
}

void HouseAdStage::Close() {
    if (!showing_) return;
    const Kind kind = *showing_;
    // Cleared before anything is reported, so a repeated Close returns at the check above and
    // sends no second hidden event.
    showing_.reset();
    if (kind == Kind::RewardedVideo && !isRewardApproved_) Report(AdEvents::RewardedVideoClosedEarly);
    Report(EventOf(kind, AdEvents::InterstitialHidden, AdEvents::RewardedVideoHidden));
    SlotOf(kind) = {};
    if (Engine::SceneObject* card = card_.Get()) Engine::Destroy(card);
}

void HouseAdStage::Update() {
    AdvanceLoad(Kind::Interstitial);
    AdvanceLoad(Kind::RewardedVideo);
    if (!showing_) return;
    // Unscaled time keeps the countdown running while the game's own time is slowed or stopped.
    shownSeconds_ += Engine::Time::UnscaledDeltaTime();
    // Comes before the auto-close check, so a video that reaches its end in this frame is approved
    // before it can be closed.
    if (*showing_ == Kind::RewardedVideo) AdvanceVideo();
    if (options_.isAutoClosing && IsAutoCloseDue()) Close();
}

void HouseAdStage::AdvanceLoad(Kind kind) {
    Slot& slot = SlotOf(kind);
    // Under NoFill the slot stays in Loading for good, so later Load calls for this kind are
    // ignored too.
    if (slot.state != SlotState::Loading || options_.fill == HouseAdOptions::Fill::NoFill) return;
    // With loadFrames at 30 the ad is settled in the 30th Update after the request; 0 or less
    // settles it in the next one.
    if (--slot.framesLeft > 0) return;
    if (options_.fill == HouseAdOptions::Fill::Fail) {
        // Back to empty, so the game can ask again after a failure.
        slot = {};
        Report(EventOf(kind, AdEvents::InterstitialLoadFailed, AdEvents::RewardedVideoLoadFailed));
        return;
    }
    slot.state = SlotState::Ready;
    Report(EventOf(kind, AdEvents::InterstitialLoaded, AdEvents::RewardedVideoLoaded));
}

void HouseAdStage::AdvanceVideo() {
    if (!isRewardApproved_ && shownSeconds_ >= options_.videoSeconds) {
        isRewardApproved_ = true;
        Report(std::string(AdEvents::RewardApproved) + AdEvents::FieldSeparator + std::to_string(options_.rewardAmount));
    }
    RefreshCaption();
}

bool HouseAdStage::IsAutoCloseDue() const {
    if (*showing_ == Kind::Interstitial) return shownSeconds_ >= options_.interstitialSeconds;
    // A 5-second video closing early goes at 2.5 seconds, before its approval, and so reports an
    // early close.
    return options_.isClosingEarly ? shownSeconds_ >= options_.videoSeconds / 2 : isRewardApproved_;
}

void HouseAdStage::RefreshCaption() {
    Engine::Label* caption = caption_.Get();
    if (!caption) return;
    if (isRewardApproved_) {
        caption->SetText("Reward earned! Close to collect it");
        return;
    }
    // Rounded up, so 4.2 of 5 seconds shown still reads 1, not 0. The clamp matters only for a
    // negative video length.
    const int secondsLeft = static_cast<int>(std::ceil(options_.videoSeconds - shownSeconds_));
    caption->SetText("Reward in " + std::to_string(secondsLeft > 0 ? secondsLeft : 0) + " s");
}

void HouseAdStage::Report(const std::string& message) const {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // Without a running game or a named receiver the event is dropped, not kept for later.
    if (runtime && !receiver_.empty()) runtime->SendMessage(receiver_, AdSdk::EventMethod, message);
}

void HouseAdStage::WriteState(nlohmann::ordered_json& out) const {
    auto describe = [](const Slot& slot) {
        switch (slot.state) {
            case SlotState::Empty: return "empty";
            case SlotState::Loading: return "loading";
            case SlotState::Ready: return "ready";
            case SlotState::Showing: return "showing";
        }
        return "empty";
    };
    out["Interstitial"] = describe(interstitial_);
    out["RewardedVideo"] = describe(rewardedVideo_);
    out["IsBannerShown"] = IsBannerShown();
}

}  // namespace Sdk
