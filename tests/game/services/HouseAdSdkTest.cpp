#include <gtest/gtest.h>

#include <optional>

#include "../shell/ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/services/AdManager.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/HouseAdSdk.h"
#include "sdk/ads/HouseAdStage.h"

using Kind = Sdk::HouseAdStage::Kind;
namespace Events = Sdk::AdEvents;

namespace {

// Keeps every ad event message it is sent.
class EventRecorder : public Engine::Component {
public:
    std::vector<std::string> events;
    void OnMessage(const std::string& method, const std::string& text) override {
        // Messages for other methods are ignored, so the list holds ad events alone.
        if (method == Sdk::AdSdk::EventMethod) events.push_back(text);
    }
};

class HouseAdSdkTest : public ShellTest::EngineTest {
protected:
    // The stand-in, started as the ad service starts it, reporting to a recorder.
    Sdk::HouseAdSdk& Start(Sdk::HouseAdOptions options) {
        // The name must equal the one given to SetEventReceiver below, because events are
        // delivered by object name.
        recorder_ = &Runtime().CreateObject("Receiver").AddComponent<EventRecorder>();
        sdk_.emplace(options);
        sdk_->SetSdkKey("test-key");
        sdk_->Initialize();
        sdk_->SetEventReceiver("Receiver");
        return *sdk_;
    }
    Sdk::HouseAdSdk& StartLoaded(Sdk::HouseAdOptions options) {
        Start(options);
        sdk_->PreloadInterstitial();
        sdk_->LoadRewardedVideo();
        // One frame more than the load time lets the loaded events arrive too. They are then
        // cleared, so a test sees only what showing the ad causes.
        RunFrames(options.loadFrames + 1);
        events().clear();
        return *sdk_;
    }
    std::vector<std::string>& events() { return recorder_->events; }

    // A press and release on the UI object of that name, and the frame after.
    void Tap(const std::string& name) {
        GameFixture::Tap(name);
        // The events that a tap causes are delivered as messages, which takes a frame.
        RunFrames(1);
    }

    static Sdk::HouseAdOptions Headless() {
        Sdk::HouseAdOptions options;
        // No player is there to tap the close button in a headless run, so the ads close by
        // themselves.
        options.isAutoClosing = true;
        return options;
    }

private:
    EventRecorder* recorder_ = nullptr;
    // Empty until Start, because the options are passed to the constructor and differ between
    // tests.
    std::optional<Sdk::HouseAdSdk> sdk_;
};

// For the tests in which the player taps a button; the others run without an event system.
class EventSystemHost : public HouseAdSdkTest {
protected:
    EventSystemHost() { Runtime().CreateObject("EventSystem").AddComponent<Engine::EventSystem>(); }
};

TEST_F(HouseAdSdkTest, AdsLoadAfterAFewFramesNotAtOnce) {
    Sdk::HouseAdSdk& sdk = Start({});
    sdk.PreloadInterstitial();
    sdk.LoadRewardedVideo();
    // One frame short of the load time neither ad is ready. The two frames after it cover the load
    // itself and the delivery of both events.
    RunFrames(Sdk::HouseAdOptions{}.loadFrames - 1);
    EXPECT_FALSE(sdk.IsInterstitialAvailable());
    EXPECT_TRUE(events().empty());
    RunFrames(2);
    EXPECT_TRUE(sdk.IsInterstitialAvailable());
    EXPECT_TRUE(sdk.IsRewardedVideoReady());
    EXPECT_EQ(events(), (std::vector<std::string>{Events::InterstitialLoaded, Events::RewardedVideoLoaded}));
}

TEST_F(HouseAdSdkTest, NoFillNeverLoads) {
    Sdk::HouseAdOptions noFill;
    noFill.fill = Sdk::HouseAdOptions::Fill::NoFill;
    Sdk::HouseAdSdk& sdk = Start(noFill);
    sdk.PreloadInterstitial();
    // No fill is silence, not failure: in 300 frames neither a loaded nor a failed event arrives.
    RunFrames(300);
    EXPECT_FALSE(sdk.IsInterstitialAvailable());
    EXPECT_TRUE(events().empty());
}

TEST_F(HouseAdSdkTest, FailReportsEveryLoadFailed) {
    Sdk::HouseAdOptions fail;
    fail.fill = Sdk::HouseAdOptions::Fill::Fail;
    Sdk::HouseAdSdk& sdk = Start(fail);
    sdk.PreloadInterstitial();
    sdk.LoadRewardedVideo();
    RunFrames(fail.loadFrames + 1);
    EXPECT_EQ(events(), (std::vector<std::string>{Events::InterstitialLoadFailed, Events::RewardedVideoLoadFailed}));
    sdk.PreloadInterstitial();  // a failed load may be asked again
    RunFrames(fail.loadFrames + 1);
    // Two failures from the first round and one from the repeated request.
    EXPECT_EQ(events().size(), 3u);
    EXPECT_FALSE(sdk.IsInterstitialAvailable());
}

// At 60 frames a second, 240 frames are four of the video's five seconds, so nothing is reported
// yet. Another 62 make 302, just past the 300 of the full length. The approval must come before
// the hidden event, since the ad manager pays out on hidden with whatever amount it holds then.
TEST_F(HouseAdSdkTest, AHeadlessVideoWatchedToTheEndIsApprovedThenHidden) {
    Sdk::HouseAdSdk& sdk = StartLoaded(Headless());
    sdk.ShowRewardedVideo();
    EXPECT_FALSE(sdk.IsRewardedVideoReady()) << "a video is shown once";
    RunFrames(4 * 60);
    EXPECT_TRUE(events().empty()) << "not before its five seconds";
    EXPECT_NE(Engine::UiQuery::FindTapTarget("AdClose"), std::nullopt);
    RunFrames(62);
    EXPECT_EQ(events(), (std::vector<std::string>{"rewardApproved|20", Events::RewardedVideoHidden}));
    RunFrames(1);
    EXPECT_EQ(Engine::UiQuery::FindTapTarget("AdClose"), std::nullopt) << "the card is gone";
}

TEST_F(HouseAdSdkTest, AHeadlessVideoClosedEarlyIsNotApproved) {
    Sdk::HouseAdOptions options = Headless();
    options.isClosingEarly = true;
    options.rewardAmount = 35;
    Sdk::HouseAdSdk& sdk = StartLoaded(options);
    sdk.ShowRewardedVideo();
    // Six seconds are more than the full video, so an approval with the 35 set above would have
    // arrived by now.
    RunFrames(6 * 60);
    EXPECT_EQ(events(), (std::vector<std::string>{Events::RewardedVideoClosedEarly, Events::RewardedVideoHidden}));
}

// The close button already takes taps one second in. Closed early is sent before hidden, which
// lets the ad manager drop the reward before it answers its caller.
TEST_F(EventSystemHost, ThePlayerClosingAVideoBeforeItsEndGetsNoReward) {
    Sdk::HouseAdSdk& sdk = StartLoaded({});
    sdk.ShowRewardedVideo();
    RunFrames(60);
    Tap("AdClose");
    EXPECT_EQ(events(), (std::vector<std::string>{Events::RewardedVideoClosedEarly, Events::RewardedVideoHidden}));
}

TEST_F(EventSystemHost, ThePlayerClosingAWatchedVideoCollectsTheReward) {
    Sdk::HouseAdSdk& sdk = StartLoaded({});
    sdk.ShowRewardedVideo();
    // The 300 frames of the whole video and one more. Without auto-closing the card stays up until
    // it is tapped.
    RunFrames(5 * 60 + 1);
    auto* caption = Runtime().FindObject("AdCaption")->GetComponent<Engine::Label>();
    EXPECT_EQ(caption->Text(), "Reward earned! Close to collect it");
    Tap("AdClose");
    EXPECT_EQ(events(), (std::vector<std::string>{"rewardApproved|20", Events::RewardedVideoHidden}));
}

TEST_F(HouseAdSdkTest, AHeadlessInterstitialClosesByItselfAndMustBeLoadedAgain) {
    Sdk::HouseAdSdk& sdk = StartLoaded(Headless());
    sdk.ShowInterstitial();
    EXPECT_NE(Runtime().FindObject("AdTitle"), nullptr);
    // A little over one second at 60 frames a second, enough for the interstitial to close and its
    // event to arrive. Showing used up the loaded ad, and nothing here asks for another.
    RunFrames(63);
    EXPECT_EQ(events(), (std::vector<std::string>{Events::InterstitialHidden}));
    EXPECT_FALSE(sdk.IsInterstitialAvailable());
}

TEST_F(HouseAdSdkTest, TheBannerSitsAlongTheBottomEdge) {
    Sdk::HouseAdSdk& sdk = Start({});
    sdk.ShowBanner(Sdk::BannerPosition::BottomCenter);
    const auto centre = Engine::UiQuery::FindTapTarget("AdBanner");
    ASSERT_TRUE(centre);
    EXPECT_FLOAT_EQ(centre->x, 540.f);
    // Here y grows downwards, so the banner's centre at 1840 lies 80 units above the bottom edge
    // at 1920.
    EXPECT_FLOAT_EQ(centre->y, 1920.f - 80.f);
    sdk.HideBanner();
    EXPECT_EQ(Engine::UiQuery::FindTapTarget("AdBanner"), std::nullopt);
}

TEST_F(HouseAdSdkTest, WithoutAKeyTheSdkStaysOff) {
    // Built directly instead of through Start, which would set a key. The preload request is then
    // ignored and no stage is created.
    Sdk::HouseAdSdk sdk({});
    Engine::LogCapture log;
    sdk.Initialize();
    sdk.PreloadInterstitial();
    RunFrames(60);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no SDK key"), 1);
    EXPECT_FALSE(sdk.IsInterstitialAvailable());
    EXPECT_EQ(sdk.Stage(), nullptr);
}

// The whole path: the ad service over the stand-in, as a headless run has it.
TEST_F(HouseAdSdkTest, TheAdServiceGetsTheRewardOfAWatchedVideo) {
    Sdk::HouseAdSdk sdk(Headless());
    // Made current before the manager exists, because the manager starts the SDK and asks for the
    // first ads while it is created.
    Sdk::AdSdk::Use(&sdk);
    AdManager& ads = *Runtime().Instantiate(ManagerTemplates::Ads()).GetComponent<AdManager>();
    ads.Object().SetName(AdManager::ReceiverName);
    RunUntil([&ads] { return ads.IsLoadedReward(); });
    ASSERT_TRUE(ads.IsLoadedReward());
    std::optional<int> reward;
    ads.ShowRewardedInterstitial([&reward](int amount) { reward = amount; });
    // The approval and the hidden event travel as messages: the manager stores 20 on the first and
    // calls back on the second, so frames must pass before the reward is there.
    RunUntil([&reward] { return reward.has_value(); });
    EXPECT_EQ(reward, 20);
    EXPECT_TRUE(ads.IsLoadedReward()) << "the flag stays; the next video is being loaded";
}

}  // namespace
