/*
 * Feeds an ad manager event messages as the SDK would send them, with a fake SDK behind it, and
 * counts the callbacks that come back. One test keeps requests pending while messages that name no
 * event arrive, then completes them with real events. The other mixes requests and messages at
 * random for many steps. Both random generators have fixed seeds, so a failure repeats on the next
 * run.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "../services/FakeAdSdk.h"
#include "../shell/ShellFixture.h"
#include "engine/core/Log.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/services/AdManager.h"
#include "sdk/ads/AdEvents.h"

namespace Events = Sdk::AdEvents;

namespace {

class AdEventStreamTest : public ShellTest::EngineTest {
protected:
    // Both kinds of ad are reported as loaded before the manager is handed out. The calls made on
    // the way are cleared, so a test sees only what its own steps cause.
    AdManager& BuildLoaded() {
        AdManager& ads = *Runtime().Instantiate(ManagerTemplates::Ads()).GetComponent<AdManager>();
        ads.onAdEventReceived(Events::InterstitialLoaded);
        ads.onAdEventReceived(Events::RewardedVideoLoaded);
        sdk.calls.clear();
        return ads;
    }

    ServicesTest::FakeAdSdk sdk;
};

// Draws from the caller's generator, so the bytes depend on what was drawn before. Zero bytes can
// occur and do not shorten the string.
std::string RandomBytes(std::mt19937& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

}  // namespace

TEST_F(AdEventStreamTest, MessagesThatNameNoEventChangeNothing) {
    std::mt19937 random(7);
    // Several entries are near misses of real names, differing in case or by one missing letter.
    // The length 19 keeps the zero byte inside the string: 12 letters, the zero and 6 more;
    // without it the text would end at the zero.
    const std::vector<std::string> kGarbage = {
        "", " ", "|", "||||", "interstitial", "InterstitialLoaded", "REWARDEDVIDEOHIDDEN", "rewardedVideoHidde",
        "bannerClicked|1", "広告が閉じられました", std::string("interstitial\0Hidden", 19), RandomBytes(random, 64 * 1024),
    };
    AdManager& ads = BuildLoaded();
    int interstitialCloses = 0;
    std::vector<int> rewards;
    ads.ShowInterstitial([&] { ++interstitialCloses; });  // the first request answers at once
    ads.ShowInterstitial([&] { ++interstitialCloses; });
    ads.ShowInterstitial([&] { ++interstitialCloses; });  // due: waits for its hidden event
    ads.ShowRewardedInterstitial([&](int amount) { rewards.push_back(amount); });
    // The approval is only stored here; the callback gets its 20 when the hidden event arrives.
    ads.onAdEventReceived("rewardApproved|20");
    sdk.calls.clear();

    Engine::LogCapture log;
    for (const auto& message : kGarbage) ads.onAdEventReceived(message);
    EXPECT_EQ(interstitialCloses, 2);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(ads.RewardAmount(), 20);
    EXPECT_TRUE(ads.IsLoadedInterstitial());
    EXPECT_TRUE(ads.IsLoadedReward());
    EXPECT_TRUE(sdk.calls.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);

    // The real events still find both requests waiting, which shows that the garbage neither
    // answered nor dropped them.
    ads.onAdEventReceived(Events::InterstitialHidden);
    ads.onAdEventReceived(Events::RewardedVideoHidden);
    EXPECT_EQ(interstitialCloses, 3);
    EXPECT_EQ(rewards, std::vector<int>{20});
}

// Requests and a stream of real, garbled, repeated and stray events in a
// random order: every callback comes at most once, with an amount the SDK
// approved or 0, and hidden events that find nothing pending call nobody.
TEST_F(AdEventStreamTest, ARandomStreamCallsEveryCallbackAtMostOnceWithASoundAmount) {
    // Only 15 and 7 may be paid out, the 7 because a field after the amount is ignored. A
    // negative, huge, empty or non-numeric amount must not reach a callback, nor may the 9 that
    // follows another event's name.
    const std::vector<std::string> kMessages = {
        Events::InterstitialLoaded, Events::InterstitialLoadFailed, Events::InterstitialHidden,
        Events::RewardedVideoLoaded, Events::RewardedVideoLoadFailed, Events::RewardedVideoClosedEarly,
        Events::RewardedVideoHidden, "rewardApproved|15", "rewardApproved|-3", "rewardApproved|1e12",
        "rewardApproved|", "rewardApproved|7|extra", "rewardApproved|abc", "rewardedVideoHidden|rewardApproved|9",
        "interstitialHidden interstitialHidden", "noSuchEvent",
    };
    std::mt19937 random(2026);
    AdManager& ads = BuildLoaded();
    // The switch is global, so it is turned on again after the loop for the tests that follow.
    Engine::Log::SetEnabled(false);
    std::map<int, int> calls;  // request number -> callbacks received
    int requests = 0;
    for (int step = 0; step < 20000; ++step) {
        // Of ten rolls, one asks for an interstitial, one for a rewarded ad and eight change the
        // SDK's stock and deliver a message.
        const unsigned roll = random() % 10;
        if (roll == 0) {
            const int request = ++requests;
            ads.ShowInterstitial([&calls, request] { ++calls[request]; });
        } else if (roll == 1) {
            const int request = ++requests;
            ads.ShowRewardedInterstitial([&calls, request](int amount) {
                ++calls[request];
                EXPECT_TRUE(amount == 0 || amount == 15 || amount == 7) << amount;
            });
        } else {
            sdk.hasInterstitial = random() % 2;
            sdk.hasRewardedVideo = random() % 2;
            ads.onAdEventReceived(kMessages[random() % kMessages.size()]);
        }
        ASSERT_GE(ads.RewardAmount(), 0);
    }
    Engine::Log::SetEnabled(true);
    // A request enters the map with its first callback, so unanswered ones are absent and a count
    // of 2 would be a repeated answer. About 4000 requests are made; the lower bound below keeps
    // the test from passing with hardly any answers.
    for (const auto& [request, count] : calls) ASSERT_EQ(count, 1) << "request " << request;
    EXPECT_GT(calls.size(), 1000u);
}
