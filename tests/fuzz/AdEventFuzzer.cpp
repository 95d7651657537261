// The ad service's event handler, fed the SDK's messages in any order and
// shape among the game's requests: every close callback comes at most once,
// an amount is never negative, and nothing crashes. The input is a list of
// steps; each step's first byte says what it is:
//   0 an interstitial request, 1 a rewarded video request, 2 the SDK's ads
//   ready or not (next byte), else a message of that many following bytes,
//   delivered at once or, for odd lengths, between frames.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/services/AdManager.h"
#include "sdk/ads/AdSdk.h"

namespace {

// An SDK that has its ads ready when told and otherwise does nothing.
class StubAdSdk final : public Sdk::AdSdk {
public:
    bool hasInterstitial = true;
    bool hasRewardedVideo = true;

    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    void SetEventReceiver(const std::string&) override {}
    void ShowBanner(Sdk::BannerPosition) override {}
    void HideBanner() override {}
    void PreloadInterstitial() override {}
    bool IsInterstitialAvailable() const override { return hasInterstitial; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo() override {}
    bool IsRewardedVideoReady() const override { return hasRewardedVideo; }
    void ShowRewardedVideo() override {}
};

void Require(bool holds) {
    if (!holds) std::abort();
}

class Steps {
public:
    Steps(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool HasMore() const { return at_ < size_; }
    std::uint8_t Byte() { return HasMore() ? data_[at_++] : 0; }
    std::string Text(std::size_t length) {
        const std::size_t taken = std::min(length, size_ - at_);
        std::string text(reinterpret_cast<const char*>(data_ + at_), taken);
        at_ += taken;
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StubAdSdk sdk;
    Sdk::AdSdk::Use(&sdk);
    std::vector<int> callbacks;  // per request, how often it was answered
    {
        Engine::Runtime runtime;
        AdManager& ads = *runtime.Instantiate(ManagerTemplates::Ads()).GetComponent<AdManager>();
        ads.Object().SetName(AdManager::ReceiverName);
        Steps steps(data, size);
        while (steps.HasMore()) {
            const std::uint8_t kind = steps.Byte();
            if (kind == 0 || kind == 1) {
                const std::size_t request = callbacks.size();
                callbacks.push_back(0);
                if (kind == 0)
                    ads.ShowInterstitial([&callbacks, request] { ++callbacks[request]; });
                else
                    ads.ShowRewardedInterstitial([&callbacks, request](int amount) {
                        Require(amount >= 0);
                        ++callbacks[request];
                    });
            } else if (kind == 2) {
                const std::uint8_t ready = steps.Byte();
                sdk.hasInterstitial = ready & 1;
                sdk.hasRewardedVideo = ready & 2;
            } else if (kind % 2) {
                runtime.SendMessage(AdManager::ReceiverName, Sdk::AdSdk::EventMethod, steps.Text(kind));
                runtime.Frame();
            } else {
                ads.onAdEventReceived(steps.Text(kind));
            }
            Require(ads.RewardAmount() >= 0);
        }
    }
    Sdk::AdSdk::Use(nullptr);
    for (int count : callbacks) Require(count <= 1);
    Engine::Log::ClearErrors();
    return 0;
}
