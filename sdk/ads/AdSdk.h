#pragma once
#include <string>

namespace Sdk {

enum class BannerPosition { BottomCenter };

// What the game asks of an ad SDK: a banner, interstitials and rewarded
// videos, each loaded ahead and shown on request. The SDK reports what
// happens (see AdEvents.h) as text messages to a scene object named by the
// game, delivered between frames. A real SDK's adapter implements this; the
// house-ad stand-in does in this build.
class AdSdk {
public:
    // The method name the event messages carry.
    static constexpr const char* EventMethod = "onAdEventReceived";

    virtual ~AdSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;  // before Initialize
    virtual void Initialize() = 0;
    virtual void SetEventReceiver(const std::string& objectName) = 0;

    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;

    virtual void PreloadInterstitial() = 0;  // a loaded or load-failed event follows
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;  // a hidden event follows when it closes

    virtual void LoadRewardedVideo() = 0;  // a loaded or load-failed event follows
    virtual bool IsRewardedVideoReady() const = 0;
    // Approval or early-close events, then a hidden event.
    virtual void ShowRewardedVideo() = 0;

    // The SDK the game talks to: the one installed, else one that never has an ad.
    static AdSdk& Current();
    static void Use(AdSdk* sdk);  // nullptr: none
};

}  // namespace Sdk
