#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/HouseAdOptions.h"

namespace Sdk {

class HouseAdStage;

// The stand-in ad SDK of this build: house ads for the game itself, drawn
// with the engine's UI above the game. Initialize puts its stage (a scene
// object kept across scene changes) into the running scenes; every other
// call goes to that stage, and does nothing before it exists.
class HouseAdSdk final : public AdSdk {
public:
    explicit HouseAdSdk(HouseAdOptions options);
    ~HouseAdSdk() override;  // stops being the current SDK
    HouseAdSdk(const HouseAdSdk&) = delete;
    HouseAdSdk& operator=(const HouseAdSdk&) = delete;

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void SetEventReceiver(const std::string& objectName) override;
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;
    void PreloadInterstitial() override;
    bool IsInterstitialAvailable() const override;
    void ShowInterstitial() override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo() override;

    HouseAdStage* Stage() const { return stage_.Get(); }

private:
    HouseAdOptions options_;
    bool hasKey_ = false;
    Engine::Ref<HouseAdStage> stage_;
};

}  // namespace Sdk
