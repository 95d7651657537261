/*
 * Holds one global pointer to the ad SDK in use and falls back to a do-nothing SDK, so callers of
 * Current need no null check. The pointer is not owned: an installed SDK has to be uninstalled
 * before it is destroyed.
 */
#include "sdk/ads/AdSdk.h"

namespace Sdk {
namespace {

// Stands in when no SDK is installed: nothing ever loads, nothing is reported.
class NoAdSdk final : public AdSdk {
public:
    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    void SetEventReceiver(const std::string&) override {}
    void ShowBanner(BannerPosition) override {}
    void HideBanner() override {}
    void PreloadInterstitial() override {}
    bool IsInterstitialAvailable() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo() override {}
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewardedVideo() override {}
};

AdSdk* gInstalled = nullptr;

}  // namespace

AdSdk& AdSdk::Current() {
    static NoAdSdk none;
    return gInstalled ? *gInstalled : none;
}

void AdSdk::Use(AdSdk* sdk) { gInstalled = sdk; }

}  // namespace Sdk
