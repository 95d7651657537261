/*
 * Opens the end-of-play window in a scene of its own and steers it with taps, elapsed time and
 * hand-sent ad events, then checks which choice it offers and what it reports back. Opening leads
 * either to a continue choice with a countdown or to the retire choice with an optional coin
 * video, depending on whether a video is loaded and the play may continue. An interstitial can
 * hold that choice back. Ads therefore have to be loaded before the window opens, and a video ends
 * only when the test sends its closing events. Payments are checked both in the player data in
 * memory and in the stored record.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ResultWindowFixture.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Image.h"
#include "game/data/model/PlayerDataManager.h"

namespace {

using ResultTest::ResultWindowFixture;
using ResultWindowTest = ResultWindowFixture;

// Reads the saved record, not the player data in memory, so a coin change that was never saved
// shows up as a mismatch. Parsing runs with exceptions off: empty or broken text gives a
// non-object and so -1, as does a record without a coin entry.
int StoredCoin() {
    const auto record = nlohmann::json::parse(Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey), nullptr, false);
    return record.is_object() ? record.value("coin", -1) : -1;
}

TEST_F(ResultWindowTest, IsHiddenAndLetsPressesThroughUntilOpened) {
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->IsContinueShown());
    EXPECT_FALSE(window->IsRetireShown());
    EXPECT_FALSE(window->IsRewardShown());
    EXPECT_FALSE(IsReachable("btnRetire"));
    EXPECT_FALSE(IsReachable("btnShare"));
    EXPECT_EQ(window->rewardLabel->Alpha(), 0);
}

TEST_F(ResultWindowTest, WithNoVideoLoadedGoesStraightToRetireWithoutTheCoinVideo) {
    // The play may continue here, but with no video loaded there is nothing to pay for a continue,
    // so the flag alone must not bring up the button.
    Open(500, true);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->score->textMesh->Text(), "500");
    EXPECT_TRUE(window->IsRetireShown());
    EXPECT_FALSE(window->IsContinueShown());
    EXPECT_FALSE(window->IsRewardShown());
    EXPECT_FALSE(window->timer->IsBegining());
    EXPECT_EQ(ads->CallInterstitialCount(), 0) << "no interstitial was asked for";
    EXPECT_EQ(sdk.Count("ShowInterstitial"), 0);
    EXPECT_TRUE(IsReachable("btnShare"));

    // Every click reports, and the window stays as it is while the controller leaves.
    Seconds(MainGame::Result::RetireGuardSeconds + 0.05f);
    ASSERT_TRUE(Tap("btnRetire"));
    ASSERT_TRUE(Tap("btnRetire"));
    EXPECT_EQ(retires, 2);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(continues, 0);
}

TEST_F(ResultWindowTest, WithAVideoButNoInterstitialTheCountdownStartsAtOnceAndEndsInTheRetireChoice) {
    // Only the rewarded video is reported, so the window has no interstitial to wait for and the
    // countdown can be checked right after opening.
    LoadAds(false);
    Open(120, true);
    EXPECT_EQ(ads->CallInterstitialCount(), 0);
    EXPECT_TRUE(window->IsContinueShown());
    EXPECT_TRUE(IsReachable("btnContinue"));
    EXPECT_FALSE(window->IsRetireShown());
    EXPECT_FALSE(IsReachable("btnRetire")) << "no retire during the countdown";
    EXPECT_TRUE(window->timer->IsBegining());
    EXPECT_TRUE(window->timer->TimeGauge()->Enabled());
    EXPECT_EQ(window->timer->timeLabel->Text(), "3");

    Seconds(0.3f);
    const float breathing = window->btnContinue->GetTransform().LocalScale().x;
    EXPECT_GT(breathing, 1.f) << "the continue button breathes";

    // Together with the 0.3 s above this makes 3.1 s: just past the countdown of 3, yet still
    // inside the guard time in which the retire button refuses taps.
    Seconds(2.8f);
    EXPECT_FALSE(window->IsContinueShown());
    EXPECT_TRUE(window->IsRetireShown());
    EXPECT_TRUE(window->IsRewardShown());
    EXPECT_FALSE(IsReachable("btnRetire")) << "not in its first moment";
    EXPECT_TRUE(IsReachable("btnReward"));
    Seconds(MainGame::Result::RetireGuardSeconds);
    EXPECT_TRUE(IsReachable("btnRetire"));
    EXPECT_FALSE(window->timer->TimeGauge()->Enabled());
    EXPECT_FALSE(window->timer->timeLabel->Enabled());
    EXPECT_EQ(continues + retires, 0);
}

// The retire button appears where the continue button was: a tap meant for
// CONTINUE that lands a moment late must not end the run.
TEST_F(ResultWindowTest, TheRetireButtonTakesNoTapInItsFirstMoment) {
    struct Case {
        bool afterCountdown;  // else the window opens straight onto the retire choice
        float tapAfter;       // seconds after the button appeared
        int retires;
    };
    // The times bracket the guard from both sides: a tap at 0.5 s must be lost and one at 0.65 s
    // must count, whether or not a countdown came first.
    const Case kCases[] = {{false, 0, 0}, {false, 0.5f, 0}, {false, 0.65f, 1},
                           {true, 0, 0},  {true, 0.5f, 0},  {true, 0.65f, 1}};
    // One window serves all the cases and is reopened while still open. The guard has run out by
    // then, so each opening has to start it afresh or the early taps of the next case would count.
    for (const Case c : kCases) {
        retires = 0;
        if (c.afterCountdown) LoadAds(false);
        Open(10, true);
        // Waiting for the choice itself makes tapAfter count from the button's appearance, not
        // from the opening, which can be a whole countdown earlier.
        RunUntil([this] { return window->IsRetireShown(); }, 300);
        ASSERT_TRUE(window->IsRetireShown());
        Seconds(c.tapAfter);
        // The base class's tap is named on purpose: the fixture's own Tap gives up on an
        // unreachable button, and the early cases would then pass without any press.
        GameFixture::Tap("btnRetire");  // pressed wherever it is, reachable or not
        EXPECT_EQ(retires, c.retires) << c.afterCountdown << " after " << c.tapAfter << " s";
        EXPECT_TRUE(window->IsOpen());
        Seconds(1);
        EXPECT_TRUE(window->IsRetireTappable());
        // Takes the video away again, so whether the next case has a countdown depends only on its
        // own loading.
        ads->onAdEventReceived(Sdk::AdEvents::RewardedVideoLoadFailed);
    }
}

TEST_F(ResultWindowTest, ShowsThePlaysScoreAndCoinsCountedUpBesideTheBest) {
    // The play's numbers are handed over before the opening, while the 500 passed to Open is the
    // best and is not counted up.
    window->ShowPlayRecord(130, 13);
    Open(500, false);
    EXPECT_EQ(window->score->textMesh->Text(), "500") << "the best at once";
    Frames(3);
    EXPECT_LT(window->playScore->Number(), 130) << "the play's numbers count up";
    Seconds(Score::CountSeconds);
    EXPECT_EQ(window->playScore->textMesh->Text(), "130");
    EXPECT_EQ(window->earnedCoin->textMesh->Text(), "13");
    EXPECT_EQ(window->score->textMesh->Text(), "500");
}

// The ad service answers the first two requests of a cycle at once and shows
// an interstitial on the third.
TEST_F(ResultWindowTest, PassesTheInterstitialCadenceBeforeTheChoice) {
    struct Case {
        bool isContinuable;
        bool expectContinue;
    };
    LoadAds(true);
    // Each opening uses up one request, so these two bring the count to 2 and leave the third
    // opening to meet the interstitial.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        Open(10, c.isContinuable);
        EXPECT_EQ(window->IsContinueShown(), c.expectContinue) << c.isContinuable;
        EXPECT_EQ(window->IsRetireShown(), !c.expectContinue) << c.isContinuable;
        EXPECT_EQ(window->IsRewardShown(), !c.expectContinue) << "the coin video comes with the retire choice";
        Seconds(3.2f);  // any countdown is over
    }
    ASSERT_EQ(ads->CallInterstitialCount(), 2);

    Open(10, true);
    EXPECT_EQ(sdk.Count("ShowInterstitial"), 1);
    EXPECT_TRUE(window->IsAdShowing());
    EXPECT_FALSE(window->IsContinueShown()) << "nothing is offered under the interstitial";
    EXPECT_FALSE(window->IsRetireShown());
    // Hiding the interstitial is what releases the choice; the countdown may start only now, or it
    // would run down unseen behind the ad.
    ads->onAdEventReceived(Sdk::AdEvents::InterstitialHidden);
    EXPECT_FALSE(window->IsAdShowing());
    EXPECT_TRUE(window->IsContinueShown());
    EXPECT_TRUE(window->timer->IsBegining());
}

TEST_F(ResultWindowTest, AContinueVideoClosedEarlyStillContinuesAndClosesTheWindowAfterTheCallback) {
    LoadAds(false);
    bool wasOpenAtTheCallback = false;
    // Opened directly instead of through the fixture's helper, because the continue callback has
    // to note whether the window is still open at the moment it is called.
    window->Open(
        10, true, [&] { wasOpenAtTheCallback = window->IsOpen(); ++continues; }, [this] { ++retires; });
    ASSERT_TRUE(Tap("btnContinue"));
    EXPECT_EQ(sdk.Count("ShowRewardedVideo"), 1);
    EXPECT_TRUE(window->IsAdShowing());

    FinishVideo(std::nullopt);
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(wasOpenAtTheCallback);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->IsAdShowing());
    EXPECT_FALSE(window->timer->IsBegining());
    EXPECT_FALSE(IsReachable("btnContinue")) << "a closed window lets presses through";
}

struct CoinVideoCase {
    std::optional<int> reward;  // none: closed early
    int paid;
    const char* label;
};

class CoinVideoTest : public ResultWindowFixture, public ::testing::WithParamInterface<CoinVideoCase> {};

TEST_P(CoinVideoTest, PaysWhatTheAdServiceReportsSavesAndShowsIt) {
    const CoinVideoCase c = GetParam();
    // With the reward of 20 both memory and record must reach 120. Closed early, the record must
    // still read 100, which it can only do if the end of the video saved it.
    PlayerDataManager::Instance().AddCoin(100);  // in memory only, until the video's end saves it
    LoadAds(false);
    Open(10, false);
    ASSERT_TRUE(Tap("btnReward"));
    EXPECT_TRUE(window->IsRewardShown()) << "the button stays while the video is up";

    FinishVideo(c.reward);
    EXPECT_EQ(PlayerDataManager::Instance().Coin(), 100 + c.paid);
    EXPECT_EQ(StoredCoin(), 100 + c.paid) << "the record was saved, also for nothing paid";
    EXPECT_FALSE(window->IsRewardShown()) << "one coin video per opening";
    EXPECT_TRUE(window->IsRetireShown());
    EXPECT_FALSE(window->IsAdShowing());
    EXPECT_EQ(window->rewardLabel->Text(), c.label);

    Seconds(0.5f);  // halfway through the fade, the swell at its top
    EXPECT_GT(window->rewardLabel->Alpha(), 0.f);
    EXPECT_LT(window->rewardLabel->Alpha(), 1.f);
    EXPECT_NEAR(window->rewardLabel->GetTransform().LocalScale().x, 1.2f, 0.03f);
    Seconds(0.5f);
    EXPECT_EQ(window->rewardLabel->Alpha(), 1.f) << "the label stays";
    EXPECT_NEAR(window->rewardLabel->GetTransform().LocalScale().x, 1.f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(WatchedAndClosedEarly, CoinVideoTest,
                         ::testing::Values(CoinVideoCase{20, 20, "COIN +20"},
                                           CoinVideoCase{std::nullopt, 0, "COIN +0"}));

TEST_F(ResultWindowTest, ASecondTapWhileAVideoIsUpDoesNothing) {
    struct Case {
        const char* button;
        bool isContinuable;
    };
    for (const Case c : {Case{"btnContinue", true}, Case{"btnReward", false}}) {
        LoadAds(false);
        // Coins and video count carry over from the first round to the second, so both are
        // compared with their values before the opening.
        const int coinBefore = PlayerDataManager::Instance().Coin();
        const int videosBefore = sdk.Count("ShowRewardedVideo");
        continues = 0;
        Open(10, c.isContinuable);
        ASSERT_TRUE(Tap(c.button)) << c.button;
        // This tap must still reach the button, so it is the window that has to ignore it, not a
        // blocked press.
        ASSERT_TRUE(Tap(c.button)) << c.button;
        EXPECT_EQ(sdk.Count("ShowRewardedVideo"), videosBefore + 1) << c.button;

        FinishVideo(20);
        EXPECT_EQ(continues, c.isContinuable ? 1 : 0) << c.button;
        EXPECT_EQ(PlayerDataManager::Instance().Coin(), coinBefore + (c.isContinuable ? 0 : 20)) << c.button;
    }
}

TEST_F(ResultWindowTest, TheCountdownEndingUnderTheContinueVideoStillContinues) {
    LoadAds(false);
    Open(10, true);
    ASSERT_TRUE(Tap("btnContinue"));
    // Longer than the countdown of 3 s, so it times out while the continue video is still up.
    Seconds(3.2f);
    EXPECT_TRUE(window->IsRetireShown()) << "the retire choice is set up behind the video";
    EXPECT_FALSE(window->IsContinueShown());
    ASSERT_TRUE(Tap("btnReward"));
    EXPECT_EQ(sdk.Count("ShowRewardedVideo"), 1) << "no second video while the first is up";

    // The 20 belongs to the video started by the continue button. It must be settled as a continue
    // even though the retire choice is now set up, so no coins are added.
    FinishVideo(20);
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(PlayerDataManager::Instance().Coin(), 0) << "the continue pays nothing";

    // The next window, with no video left, starts from a clean choice.
    ads->onAdEventReceived(Sdk::AdEvents::RewardedVideoLoadFailed);
    Open(10, false);
    EXPECT_TRUE(window->IsRetireShown());
    EXPECT_FALSE(window->IsRewardShown());
    EXPECT_FALSE(IsReachable("btnReward"));
}

TEST_F(ResultWindowTest, ACountdownRunningAtCloseNeverTimesOut) {
    LoadAds(false);
    Open(10, true);
    ASSERT_TRUE(Tap("btnContinue"));
    FinishVideo(std::nullopt);
    ASSERT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->timer->TimeGauge()->Enabled());

    // Outlasts the full countdown: a timer left running by the close would bring up the retire
    // choice on a closed window.
    Seconds(4);
    EXPECT_FALSE(window->IsRetireShown());
    EXPECT_FALSE(window->IsRewardShown());
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(retires, 0);
}

// The video may end after the scene has gone: the coins were earned all the same.
TEST_F(ResultWindowTest, ACoinVideoThatEndsAfterTheWindowIsGoneStillPays) {
    LoadAds(false);
    Open(10, false);
    ASSERT_TRUE(Tap("btnReward"));
    // An empty scene replaces the window's own. The ad service has to outlive the change, since
    // the video's end is still sent through it below.
    Runtime().RegisterScene("Elsewhere", [](Engine::Scene&) {});
    Runtime().LoadScene("Elsewhere");
    RunFrames(2);
    // From here on the fixture's window pointer is dead and must not be used; the payment is
    // checked through the player data and the stored record alone.
    ASSERT_EQ(Runtime().FindObjectOfType<MainGame::Result>(), nullptr);

    FinishVideo(20);
    EXPECT_EQ(PlayerDataManager::Instance().Coin(), 20);
    EXPECT_EQ(StoredCoin(), 20);
}

}  // namespace
