#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/shell/SingletonComponent.h"

namespace Sdk {
class AdSdk;
}

// The app's one gateway to the ad SDK: it starts the SDK, keeps the banner
// up, keeps an interstitial and a rewarded video loaded, shows an
// interstitial only every few requests, and turns the SDK's event messages
// into the close callbacks of its callers.
class AdManager : public SingletonComponent<AdManager> {
public:
    // The receiver name given to the SDK: the name of this manager's object.
    static constexpr const char* ReceiverName = "AdManager";
    static constexpr int InterstitialNeedCount = 3;
    static constexpr int InterstitialNeedCountJapanese = 5;

    int CallInterstitialCount() const { return callInterstitialCount; }
    int RewardAmount() const { return rewardAmount; }
    // Run without the SDK: no SDK call, every request answered at once.
    // Editor-set before creation; on devices it stays false.
    bool IsEditor() const { return isEditor; }
    void SetIsEditor(bool value) { isEditor = value; }
    bool IsLoadedInterstitial() const { return isLoadedInterstitial; }
    bool IsLoadedReward() const { return isLoadedReward; }
    // Requests between interstitials: more on a device set to Japanese.
    int ShowInterstitialNeedCount() const;

    // The callbacks of the pending requests; a new request replaces them.
    std::function<void()> OnCloseInterstitial;
    std::function<void(int)> OnCloseRewardInterstitial;

    void Preload();
    // Counts one request; shows an interstitial when one is due and ready.
    // onClose runs when it has closed, or at once when none is shown.
    void ShowInterstitial(std::function<void()> onClose);
    // onClose gets the reward amount when the video has closed (0 if it was
    // closed early), or 0 at once when no video can be shown.
    void ShowRewardedInterstitial(std::function<void(int)> onClose);
    void ShowBanner();
    // The receiver of the SDK's event messages.
    void onAdEventReceived(const std::string& ev);

    void OnMessage(const std::string& method, const std::string& text) override;
    const char* StateName() const override { return "AdManager"; }
    void WriteState(nlohmann::ordered_json& out) const override;

protected:
    void Awake() override;
    void Start() override { ShowBanner(); }

private:
    static Sdk::AdSdk& Ads();
    void OnInterstitialHidden();
    void OnRewardApproved(const std::string& ev);
    void OnRewardedVideoHidden();

    int callInterstitialCount = 0;
    int rewardAmount = 0;
    bool isEditor = false;
    bool isLoadedInterstitial = false;
    bool isLoadedReward = false;
};
