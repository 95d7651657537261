#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "sdk/ads/HouseAdOptions.h"

namespace Sdk {

// The house-ad stand-in at work: it loads ads after a few frames (or never,
// or fails, as its options say), shows the banner at the bottom edge and
// interstitials and rewarded videos as full-screen cards above the game, and
// reports every event to the receiver object as a message between frames.
class HouseAdStage : public Engine::Component {
public:
    enum class Kind { Interstitial, RewardedVideo };

    static constexpr const char* ObjectName = "HouseAds";
    static constexpr int CanvasSortingOrder = 20000;  // above every scene, below the scene changer's cover

    explicit HouseAdStage(HouseAdOptions options) : options_(options) {}

    void SetEventReceiver(std::string objectName) { receiver_ = std::move(objectName); }
    void SetBannerShown(bool isShown);
    bool IsBannerShown() const;

    void Load(Kind kind);
    bool IsReady(Kind kind) const;
    void Show(Kind kind);
    bool IsShowing() const { return showing_.has_value(); }
    // What the card's close button does; closing a video before its end forfeits the reward.
    void Close();

    const char* StateName() const override { return "HouseAds"; }
    void WriteState(nlohmann::ordered_json& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class SlotState { Empty, Loading, Ready, Showing };
    struct Slot {
        SlotState state = SlotState::Empty;
        int framesLeft = 0;
    };

    Slot& SlotOf(Kind kind) { return kind == Kind::Interstitial ? interstitial_ : rewardedVideo_; }
    const Slot& SlotOf(Kind kind) const { return kind == Kind::Interstitial ? interstitial_ : rewardedVideo_; }
    void AdvanceLoad(Kind kind);
    void AdvanceVideo();
    bool IsAutoCloseDue() const;
    void RefreshCaption();
    void Report(const std::string& message) const;

    HouseAdOptions options_;
    std::string receiver_;
    Slot interstitial_;
    Slot rewardedVideo_;
    std::optional<Kind> showing_;
    float shownSeconds_ = 0;
    bool isRewardApproved_ = false;
    Engine::Ref<Engine::SceneObject> banner_;
    Engine::Ref<Engine::SceneObject> card_;
    Engine::Ref<Engine::Label> caption_;
    Engine::Subscription closeSubscription_;
};

}  // namespace Sdk
