/*
 * Drives the ad manager against a fake SDK that records its calls, with the tests playing the
 * SDK's part by handing event strings to the manager. A test builds the manager from its scene
 * template, usually reports both ads as loaded, makes requests with callbacks that count or
 * collect, and compares the callbacks with the recorded calls. Events passed in directly act at
 * once, so frames are run only where the first frame, a destruction or a queued message matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "../shell/ShellFixture.h"
#include "FakeAdSdk.h"
#include "engine/core/Log.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/services/AdManager.h"
#include "game/shell/GameSettings.h"
#include "sdk/ads/AdEvents.h"

using Engine::LogLevel;
namespace Events = Sdk::AdEvents;

namespace {

class AdManagerTest : public ShellTest::EngineTest {
protected:
    AdManager& Build(bool isEditor = false) {
        Engine::Template adTemplate = ManagerTemplates::Ads();
        // The editor flag is set inside the template's build function because the manager calls
        // the SDK while it is being instantiated; set on the returned manager, it would come too
        // late to hold those calls back.
        if (isEditor) {
            adTemplate.build = [](Engine::SceneObject& root) { root.AddComponent<AdManager>().SetIsEditor(true); };
        }
        AdManager& ads = *Runtime().Instantiate(adTemplate).GetComponent<AdManager>();
        // Messages find their target by object name, so the object must carry the name that the
        // manager gives the SDK as its event receiver.
        ads.Object().SetName(AdManager::ReceiverName);
        return ads;
    }
    // The manager after the SDK reported both ads loaded.
    AdManager& BuildLoaded() {
        AdManager& ads = Build();
        ads.onAdEventReceived(Events::InterstitialLoaded);
        ads.onAdEventReceived(Events::RewardedVideoLoaded);
        // The start-up calls are dropped, so the counts in a test begin at zero.
        sdk.calls.clear();
        return ads;
    }

    // A member of the fixture, so the fake is already the current SDK when a test body builds its
    // manager.
    ServicesTest::FakeAdSdk sdk;
};

TEST_F(AdManagerTest, CreationStartsTheSdkAndPreloadsAndTheFirstFrameShowsTheBanner) {
    Build();
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"SetSdkKey", "Initialize", "SetEventReceiver AdManager",
                                                   "PreloadInterstitial", "LoadRewardedVideo"}));
    EXPECT_EQ(sdk.key, GameSettings::Current().AdSdkKey());
    EXPECT_FALSE(sdk.key.empty());
    RunFrames(1);
    EXPECT_EQ(sdk.Count("ShowBanner"), 1);
}

TEST_F(AdManagerTest, PreloadAsksOnlyForWhatIsNotLoaded) {
    AdManager& ads = Build();
    ads.onAdEventReceived(Events::InterstitialLoaded);
    sdk.calls.clear();
    ads.Preload();
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"LoadRewardedVideo"}));
    // A failed load clears the loaded flag but asks for nothing by itself: the single
    // PreloadInterstitial counted below comes from the Preload call, as the list was cleared
    // before.
    ads.onAdEventReceived(Events::InterstitialLoadFailed);
    EXPECT_FALSE(ads.IsLoadedInterstitial());
    ads.Preload();
    EXPECT_EQ(sdk.Count("PreloadInterstitial"), 1);
}

// A device language and the number of the request on which an interstitial is due.
struct Cadence {
    const char* language;
    int dueOn;
};

// Two cycles per language show that the count starts over once an ad was shown. With "en",
// requests 1 and 2 call back at once and request 3 waits for the hidden event; with "ja", requests
// 1 to 4 answer and request 5 waits. "fr-JP" is due on the third, so the language part decides and
// not the region, and "JA" shows that letter case does not matter.
TEST_F(AdManagerTest, AnInterstitialIsDueOnEveryThirdRequestAndEveryFifthInJapanese) {
    const Cadence kCadences[] = {{"en", 3},    {"en-GB", 3},       {"fr-JP", 3}, {"ja", 5},
                                 {"ja-JP", 5}, {"ja_JP.UTF-8", 5}, {"JA", 5}};
    for (const Cadence c : kCadences) {
        Engine::Device::SetLanguage(c.language);
        AdManager& ads = BuildLoaded();
        for (int cycle = 0; cycle < 2; ++cycle) {
            for (int request = 1; request < c.dueOn; ++request) {
                int closes = 0;
                ads.ShowInterstitial([&closes] { ++closes; });
                EXPECT_EQ(closes, 1) << c.language << " request " << request << " answers at once";
            }
            int closes = 0;
            ads.ShowInterstitial([&closes] { ++closes; });
            EXPECT_EQ(closes, 0) << c.language << ": the due request waits for the interstitial";
            EXPECT_EQ(sdk.Count("ShowInterstitial"), cycle + 1);
            // Read just before the hidden event, so that the difference of one is the load that
            // closing the ad sets off.
            const int preloads = sdk.Count("PreloadInterstitial");
            ads.onAdEventReceived(Events::InterstitialHidden);
            EXPECT_EQ(closes, 1);
            EXPECT_EQ(sdk.Count("PreloadInterstitial"), preloads + 1) << "the next one is loaded";
            ads.onAdEventReceived(Events::InterstitialHidden);
            EXPECT_EQ(closes, 1) << "the callback is called once";
        }
        // Removes this manager and runs a frame before the next language builds its own under the
        // same receiver name.
        Engine::Destroy(&ads.Object());
        RunFrames(1);
    }
}

TEST_F(AdManagerTest, ADueInterstitialThatIsNotReadyAnswersAtOnceAndRestartsTheCount) {
    AdManager& ads = BuildLoaded();
    sdk.hasInterstitial = false;
    for (int request = 1; request <= 3; ++request) {
        int closes = 0;
        ads.ShowInterstitial([&closes] { ++closes; });
        EXPECT_EQ(closes, 1);
    }
    // The third request was due but found no ad ready, so it answered at once and still set the
    // count back to 0. The two requests that follow are therefore not due again, and the third of
    // the new round shows the ad.
    EXPECT_EQ(ads.CallInterstitialCount(), 0);
    sdk.hasInterstitial = true;
    // A null callback is accepted, both when the request answers at once and when it shows an ad.
    ads.ShowInterstitial(nullptr);
    ads.ShowInterstitial(nullptr);
    EXPECT_EQ(sdk.Count("ShowInterstitial"), 0);
    ads.ShowInterstitial(nullptr);
    EXPECT_EQ(sdk.Count("ShowInterstitial"), 1);
}

// The approval only stores the amount; the hidden event pays it and sets it back to zero. So the
// first video gives 20, the second gives 0 instead of inheriting that 20, and the third gives 0
// because the early close cancels an approval that had already arrived.
TEST_F(AdManagerTest, ARewardedVideoPaysTheApprovedAmountUnlessClosedEarly) {
    AdManager& ads = BuildLoaded();
    std::vector<int> rewards;
    auto collect = [&rewards](int amount) { rewards.push_back(amount); };

    ads.ShowRewardedInterstitial(collect);
    EXPECT_TRUE(rewards.empty()) << "the callback waits for the video";
    ads.onAdEventReceived("rewardApproved|20");
    ads.onAdEventReceived(Events::RewardedVideoHidden);

    ads.ShowRewardedInterstitial(collect);  // no approval this time
    ads.onAdEventReceived(Events::RewardedVideoHidden);

    ads.ShowRewardedInterstitial(collect);  // approved, then closed early
    ads.onAdEventReceived("rewardApproved|20");
    ads.onAdEventReceived(Events::RewardedVideoClosedEarly);
    ads.onAdEventReceived(Events::RewardedVideoHidden);

    EXPECT_EQ(rewards, (std::vector<int>{20, 0, 0}));
    EXPECT_EQ(ads.RewardAmount(), 0);
    EXPECT_EQ(sdk.Count("ShowRewardedVideo"), 3);
    EXPECT_EQ(sdk.Count("LoadRewardedVideo"), 3) << "each closed video loads the next";
}

TEST_F(AdManagerTest, WithoutAVideoReadyTheCallbackGetsZeroBeforeTheRequestReturns) {
    AdManager& ads = BuildLoaded();
    sdk.hasRewardedVideo = false;
    // An optional tells a callback that was given zero from one that was never called.
    std::optional<int> reward;
    ads.ShowRewardedInterstitial([&reward](int amount) { reward = amount; });
    EXPECT_EQ(reward, 0);
    EXPECT_EQ(sdk.Count("ShowRewardedVideo"), 0);
}

// The manager holds one pending callback. The replaced one is dropped without being called, so
// whoever asked first gets no answer.
TEST_F(AdManagerTest, ASecondRequestReplacesThePendingCallback) {
    AdManager& ads = BuildLoaded();
    int first = 0, second = 0;
    ads.ShowRewardedInterstitial([&first](int) { ++first; });
    ads.ShowRewardedInterstitial([&second](int) { ++second; });
    ads.onAdEventReceived(Events::RewardedVideoHidden);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Three requests would reach the cadence of the languages other than Japanese, yet each answers at
// once and the count stays 0. The empty call list at the end covers creation, the first frame,
// Preload and ShowBanner as well.
TEST_F(AdManagerTest, InEditorModeNoSdkCallIsMadeAndEveryRequestIsAnsweredAtOnce) {
    AdManager& ads = Build(true);
    RunFrames(1);
    for (int request = 0; request < 3; ++request) {
        int closes = 0;
        ads.ShowInterstitial([&closes] { ++closes; });
        EXPECT_EQ(closes, 1);
    }
    EXPECT_EQ(ads.CallInterstitialCount(), 0);
    std::optional<int> reward;
    ads.ShowRewardedInterstitial([&reward](int amount) { reward = amount; });
    EXPECT_EQ(reward, 0);
    ads.Preload();
    ads.ShowBanner();
    EXPECT_TRUE(sdk.calls.empty());
}

struct RewardMessage {
    const char* text;
    std::optional<int> amount;  // none: refused, the earlier amount stands
};

// Each case starts from a stored 7, so a refused message shows as 7 still standing plus one error
// line. Fractions are cut off (20.9 gives 20), spaces around the number are accepted and later
// fields are ignored. 2147483647 is the largest int and passes; one more is refused, as are
// negative numbers, nan and trailing letters.
TEST_F(AdManagerTest, TheRewardAmountIsReadFromTheSecondFieldAndAnythingElseIsRefused) {
    const RewardMessage kCases[] = {
        {"rewardApproved|20", 20},
        {"rewardApproved|20.9|coins", 20},
        {"rewardApproved| 35 ", 35},
        {"rewardApproved|0", 0},
        {"rewardApproved|2147483647", INT_MAX},
        {"rewardApproved|2147483648", std::nullopt},
        {"rewardApproved|1e300", std::nullopt},
        {"rewardApproved|-5", std::nullopt},
        {"rewardApproved|abc", std::nullopt},
        {"rewardApproved|12abc", std::nullopt},
        {"rewardApproved|", std::nullopt},
        {"rewardApproved|nan", std::nullopt},
        {"rewardApproved", std::nullopt},
    };
    AdManager& ads = BuildLoaded();
    for (const auto& c : kCases) {
        ads.onAdEventReceived("rewardApproved|7");
        // Opened after the valid message, so that only the tested one can add to the error count.
        Engine::LogCapture log;
        ads.onAdEventReceived(c.text);
        EXPECT_EQ(ads.RewardAmount(), c.amount.value_or(7)) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error), c.amount ? 0 : 1) << c.text;
    }
}

TEST_F(AdManagerTest, EventMessagesReachTheManagerByItsObjectNameBetweenFrames) {
    AdManager& ads = Build();
    Runtime().SendMessage(AdManager::ReceiverName, Sdk::AdSdk::EventMethod, Events::RewardedVideoLoaded);
    // SendMessage only queues the event, so the flag changes once a frame has run and not before.
    EXPECT_FALSE(ads.IsLoadedReward());
    RunFrames(1);
    EXPECT_TRUE(ads.IsLoadedReward());
    EXPECT_FALSE(ads.IsLoadedInterstitial());
}

}  // namespace
