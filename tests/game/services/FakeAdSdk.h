/*
 * Takes the place of the ad SDK in tests: commands are appended by name to one ordered list, while
 * the two availability queries answer from public flags and leave no entry. It sends no events, so
 * a test has to pass those to the manager itself.
 */
#pragma once
#include <string>
#include <vector>

#include "sdk/ads/AdSdk.h"

namespace ServicesTest {

// An ad SDK that records every call and has ads ready when told; installed
// as the current SDK while it lives.
class FakeAdSdk final : public Sdk::AdSdk {
public:
    FakeAdSdk() { AdSdk::Use(this); }
    // Sets the current SDK to none and does not bring back an earlier one, so the lifetimes of two
    // fakes should not overlap.
    ~FakeAdSdk() override { AdSdk::Use(nullptr); }

    std::vector<std::string> calls;
    std::string key;
    bool hasInterstitial = true;
    bool hasRewardedVideo = true;

    int Count(const std::string& call) const {
        int n = 0;
        // Compares whole entries: "SetEventReceiver" does not match "SetEventReceiver AdManager".
        for (const auto& c : calls) n += c == call;
        return n;
    }

    void SetSdkKey(const std::string& k) override {
        key = k;
        calls.push_back("SetSdkKey");
    }
    void Initialize() override { calls.push_back("Initialize"); }
    void SetEventReceiver(const std::string& name) override { calls.push_back("SetEventReceiver " + name); }
    void ShowBanner(Sdk::BannerPosition) override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void PreloadInterstitial() override { calls.push_back("PreloadInterstitial"); }
    bool IsInterstitialAvailable() const override { return hasInterstitial; }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    void LoadRewardedVideo() override { calls.push_back("LoadRewardedVideo"); }
    bool IsRewardedVideoReady() const override { return hasRewardedVideo; }
    void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }
};

}  // namespace ServicesTest
