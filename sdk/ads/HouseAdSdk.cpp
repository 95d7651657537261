/*
 * Passes the game's ad calls on to a stage object that does the loading, drawing and reporting.
 * The order matters: the key first, then Initialize, which creates the stage, then everything
 * else. Calls made earlier are dropped, not queued, so a receiver named before Initialize has to
 * be named again, and the two queries answer false until then.
 */
#include "sdk/ads/HouseAdSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/ads/HouseAdStage.h"

namespace Sdk {

HouseAdSdk::HouseAdSdk(HouseAdOptions options) : options_(options) {}

HouseAdSdk::~HouseAdSdk() {
    // Uninstalls only itself: if another SDK has been installed since, that one stays.
    if (&AdSdk::Current() == this) AdSdk::Use(nullptr);
}

// The key is a secret: it is checked for presence only, and never logged.
void HouseAdSdk::SetSdkKey(const std::string& key) { hasKey_ = !key.empty(); }

void HouseAdSdk::Initialize() {
    if (!hasKey_) {
        Engine::Log::Error("Ad SDK: no SDK key was set; ads stay off");
        return;
    }
    // A second call keeps the existing stage with its loaded ads. With no running game nothing is
    // created, and a later call can still do it.
    if (stage_ || !Engine::Runtime::Current()) return;
    Engine::SceneObject& object = Engine::CreateObject(HouseAdStage::ObjectName);
    stage_ = &object.AddComponent<HouseAdStage>(options_);
}

void HouseAdSdk::SetEventReceiver(const std::string& objectName) {
    if (HouseAdStage* stage = stage_.Get()) stage->SetEventReceiver(objectName);
}

void HouseAdSdk::ShowBanner(BannerPosition) {
    if (HouseAdStage* stage = stage_.Get()) stage->SetBannerShown(true);
}

void HouseAdSdk::HideBanner() {
    if (HouseAdStage* stage = stage_.Get()) stage->SetBannerShown(false);
}

void HouseAdSdk::PreloadInterstitial() {
    if (HouseAdStage* stage = stage_.Get()) stage->Load(HouseAdStage::Kind::Interstitial);
}

bool HouseAdSdk::IsInterstitialAvailable() const {
    const HouseAdStage* stage = stage_.Get();
    return stage && stage->IsReady(HouseAdStage::Kind::Interstitial);
}

void HouseAdSdk::ShowInterstitial() {
    if (HouseAdStage* stage = stage_.Get()) stage->Show(HouseAdStage::Kind::Interstitial);
}

void HouseAdSdk::LoadRewardedVideo() {
    if (HouseAdStage* stage = stage_.Get()) stage->Load(HouseAdStage::Kind::RewardedVideo);
}

bool HouseAdSdk::IsRewardedVideoReady() const {
    const HouseAdStage* stage = stage_.Get();
    return stage && stage->IsReady(HouseAdStage::Kind::RewardedVideo);
}

void HouseAdSdk::ShowRewardedVideo() {
    if (HouseAdStage* stage = stage_.Get()) stage->Show(HouseAdStage::Kind::RewardedVideo);
}

}  // namespace Sdk
