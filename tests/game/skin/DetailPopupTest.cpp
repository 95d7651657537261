/*
 * Drives the detail popup of the skin scene over a stored player record and checks what it shows,
 * which purchase button it offers and what a purchase changes and saves. The scene is booted on
 * top of the record, so StoreRecord has to come before EnterSkinScene. Coins are spent in the tap
 * itself, while a video counts only when the scripted ads report its end. Saves are counted
 * through the "PlayerDataSaved:" warning, so where a LogCapture is created decides which saves a
 * test sees.
 */
#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "game/services/AdManager.h"
#include "game/shell/SceneManager.h"

using Engine::LogLevel;

namespace {

// Ring skins of the shipped catalogue, by their place in the list.
constexpr int PlayCountRing3 = 2;     // skin 3: play 3 times
// Ids start at 1 and cells at 0, so each constant here is the skin's id minus one: skin 4 sits in
// cell 3.
constexpr int PaymentRing4 = 3;       // skin 4: 100 coins
constexpr int WatchVideoRing5 = 4;    // skin 5: 1 video
constexpr int TotalScoreRing6 = 5;    // skin 6: a total score of 1000
constexpr int HighScoreRing7 = 6;     // skin 7: 300 in one play
constexpr int DayCountRing8 = 7;      // skin 8: 2 login days
constexpr int WatchVideoRing17 = 16;  // skin 17: 3 videos
constexpr int PaymentRing22 = 21;     // skin 22: 1000 coins

// The helpers that read the popup need a living Skin scene: Popup() dereferences Manager(), which
// is null once the scene has been left.
class DetailPopupTest : public SkinTest::SkinSceneTest {
protected:
    // Being offered is not the same as being usable: this reads the object's active flag, IsUsable
    // the button and its cover.
    bool IsCoinButtonShown() { return Popup().coinPurchaseButton->Object().ActiveSelf(); }
    bool IsVideoButtonShown() { return Popup().videoPurchaseButton->Object().ActiveSelf(); }
    // A missing sprite gives an empty path, so a comparison fails with a readable message instead
    // of dereferencing null.
    std::string PopupThumbnailPath() {
        const auto& sprite = Popup().imgThumbnail->GetSprite();
        return sprite ? sprite->path : "";
    }
    // Both halves are needed: the button has to be enabled and the cover over it switched off.
    static bool IsUsable(Skin::PurchaseButtonBase& button) {
        return button.MyButton()->Enabled() && !button.deactiveCover->Enabled();
    }
    // The wait lets the popup's fade end, as its controls take no tap before that. A failed ASSERT
    // leaves only this helper: the tap is skipped, but the calling test goes on.
    void TapPurchase(const char* name) {
        ASSERT_TRUE(WaitReachable(name)) << name;
        Tap(name);
    }
    // A value means the reward was approved with that amount, 0 included; nullopt means the video
    // was closed early.
    void EndVideo(std::optional<int> reward) {
        Ads().FinishVideo(reward);
        RunFrames(1);  // the SDK's messages arrive between frames
    }
};

// The progress is the player's value in full, never clamped to the need.
TEST_F(DetailPopupTest, TheConditionDecidesTheProgressShownAndTheButtonOffered) {
    // Each stored value is above the need it is held against, so a clamped display would be
    // caught: 1200 of 1000 would read "1000 / 1000". No video count is stored, hence the 0 for
    // skin 5.
    StoreRecord({{"coin", 1200},
                 {"totalScore", 1200},
                 {"highScore", 450},
                 {"totalPlayCount", 5},
                 {"loginBonusCount", 4}});
    EnterSkinScene();
    // `coin` and `video` are the expected visibility of the two buttons. Both are false for the
    // conditions that are met by playing.
    struct Case { int cell; int skinId; const char* title; const char* rate; bool coin; bool video; };
    const Case cases[] = {
        {TotalScoreRing6, 6, "Reach a total score of 1,000", "1200 / 1000", false, false},
        {HighScoreRing7, 7, "Score 300 in one play", "450 / 300", false, false},
        {PlayCountRing3, 3, "Play 3 times", "5 / 3", false, false},
        {DayCountRing8, 8, "Log in on 2 days", "4 / 2", false, false},
        {PaymentRing22, 22, "1,000 coins", "1200 / 1000", true, false},
        {WatchVideoRing5, 5, "Watch 1 video", "0 / 1", false, true},
    };
    // One popup serves all cases in turn. The video case follows the coin case, so it also proves
    // that the coin button of the skin before is hidden again.
    for (const Case& c : cases) {
        TapCell(c.cell);
        EXPECT_EQ(Popup().MySkinId(), c.skinId);
        EXPECT_EQ(TitleText(), c.title) << c.skinId;
        EXPECT_EQ(RateText(), c.rate) << c.skinId;
        EXPECT_EQ(PopupThumbnailPath(), "Thumbnail/" + std::to_string(c.skinId));
        EXPECT_EQ(IsCoinButtonShown(), c.coin) << c.skinId;
        EXPECT_EQ(IsVideoButtonShown(), c.video) << c.skinId;
        // The open popup lies over the cells, so the next TapCell would not get through without
        // this.
        ClosePopup();
    }
}

// Exactly the price is enough: the skin is bought and the balance is 0.
TEST_F(DetailPopupTest, APurchaseWithExactlyThePriceLeavesNoCoinsAndTheSkin) {
    // Skin 4 costs 100, so this is the boundary: a check for more than the price would leave the
    // button covered.
    StoreRecord({{"coin", 100}});
    EnterSkinScene();
    TapCell(PaymentRing4);
    EXPECT_EQ(RateText(), "100 / 100");
    EXPECT_TRUE(IsUsable(*Popup().coinPurchaseButton.Get()));
    TapPurchase("coinPurchaseButton");
    EXPECT_EQ(Player().Coin(), 0);
    EXPECT_EQ(Player().NewSkinIds(), (std::vector<int>{4}));
    // Reads the saved text, not the player in memory. The comma ends the number, so only a balance
    // of exactly 0 matches, and another field has to follow it.
    EXPECT_NE(Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey).find("\"coin\":0,"), std::string::npos);
}

// The popup is opened twice over the same button, first with 50 coins against a price of 100 and
// then with 150, to see the cover come and go.
TEST_F(DetailPopupTest, ACoinSkinTooDearIsCoveredAndWithEnoughCoinsOneClickUnlocksIt) {
    StoreRecord({{"coin", 50}});
    EnterSkinScene();
    TapCell(PaymentRing4);
    Skin::CoinPurchaseButton& button = *Popup().coinPurchaseButton.Get();
    EXPECT_EQ(RateText(), "50 / 100");
    EXPECT_FALSE(IsUsable(button));
    // The flags alone do not prove that a tap is stopped; this asks the UI itself.
    EXPECT_FALSE(WaitReachable("coinPurchaseButton"));
    ClosePopup();

    Player().AddCoin(100);
    // Created after AddCoin, so the one save counted below belongs to the purchase.
    Engine::LogCapture log;
    TapCell(PaymentRing4);
    EXPECT_EQ(RateText(), "150 / 100");
    EXPECT_TRUE(IsUsable(button));
    TapPurchase("coinPurchaseButton");

    // 150 coins less the price of 100. The skin lands among the new ids; it becomes an acquired
    // one only when it is equipped.
    EXPECT_EQ(Player().Coin(), 50);
    EXPECT_EQ(Player().NewSkinIds(), (std::vector<int>{4}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);
    EXPECT_NE(Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey).find("\"coin\":50"), std::string::npos);
    // Nothing here taps the close button: the purchase closes the popup, and the list behind it
    // already shows the skin as owned and new.
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_TRUE(Cell(PaymentRing4).IsActive());
    EXPECT_TRUE(IsShown(Cell(PaymentRing4).imgNew));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Three videos end in three ways, with a reward of 20, closed early and with a reward of 0. Each
// adds 1 to the count of skin 17, which needs 3, so the amount of the reward plays no part.
TEST_F(DetailPopupTest, EveryVideoCountsOneEvenWithoutARewardAndTheLastOneNeededUnlocks) {
    StoreRecord();
    EnterSkinScene();
    // The button's usability is fixed when the popup opens, so a video has to be loaded before the
    // cell is tapped.
    ASSERT_TRUE(AdManager::Instance()->IsLoadedReward());
    TapCell(WatchVideoRing17);
    Skin::VideoPurchaseButton& button = *Popup().videoPurchaseButton.Get();
    EXPECT_EQ(RateText(), "0 / 3");
    EXPECT_TRUE(IsUsable(button));

    Engine::LogCapture log;
    TapPurchase("videoPurchaseButton");
    EXPECT_EQ(Ads().ShownVideos(), 1);
    EndVideo(20);
    EXPECT_EQ(RateText(), "1 / 3");
    EXPECT_TRUE(Popup().IsOpen());
    // Progress is saved after each video, not only at the unlock. The capture runs on, so the
    // later count is a running total.
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);

    // Usability was decided at the opening: a failed reload does not change it.
    Ads().FailNextLoad();
    TapPurchase("videoPurchaseButton");
    EndVideo(std::nullopt);  // closed early
    EXPECT_FALSE(AdManager::Instance()->IsLoadedReward());
    EXPECT_EQ(RateText(), "2 / 3");
    EXPECT_TRUE(IsUsable(button));
    EXPECT_TRUE(Player().NewSkinIds().empty());

    // IsLoadedReward is false by now, yet the scripted SDK still answers that a video is ready,
    // and this tap gets the third one.
    TapPurchase("videoPurchaseButton");
    EndVideo(0);
    EXPECT_EQ(Player().GetBrowsedMovieCount(17), 3);
    EXPECT_EQ(Player().NewSkinIds(), (std::vector<int>{17}));
    // One save for each of the three videos: the unlock shares the save of the last one and adds
    // none of its own.
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 3);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_TRUE(Cell(WatchVideoRing17).IsActive());
    EXPECT_TRUE(IsShown(Cell(WatchVideoRing17).imgNew));
}

// Between a video's end and the next one's load the button still looks
// usable; taps then show nothing, and count and save nothing.
TEST_F(DetailPopupTest, ATapWhenNoVideoCanBeShownCountsNothing) {
    StoreRecord();
    EnterSkinScene();
    TapCell(WatchVideoRing17);
    TapPurchase("videoPurchaseButton");
    EndVideo(20);
    ASSERT_EQ(Player().GetBrowsedMovieCount(17), 1);

    // From here the SDK answers that no video is ready, while the open popup keeps its button as
    // it was.
    Ads().SetVideoReady(false);
    // Starts after the first video's save, so the expected count is 0 and not 1.
    Engine::LogCapture log;
    for (int tap = 0; tap < 5; ++tap) TapPurchase("videoPurchaseButton");
    // The 1 is the video played before the loop; the five taps add nothing to it.
    EXPECT_EQ(Ads().ShownVideos(), 1);
    EXPECT_EQ(Player().GetBrowsedMovieCount(17), 1);
    EXPECT_EQ(RateText(), "1 / 3");
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 0);
    EXPECT_TRUE(Popup().IsOpen());
}

TEST_F(DetailPopupTest, WithoutALoadedVideoTheVideoButtonIsCovered) {
    StoreRecord();
    EnterSkinScene();
    // The failure travels as a message, so a frame has to pass before the popup opens and reads
    // whether a video is loaded.
    Ads().FailNextLoad();
    RunFrames(1);
    TapCell(WatchVideoRing17);
    EXPECT_FALSE(IsUsable(*Popup().videoPurchaseButton.Get()));
    EXPECT_FALSE(WaitReachable("videoPurchaseButton"));
}

// The video ends frames later; leaving the screen meanwhile must not lose it.
TEST_F(DetailPopupTest, AVideoThatEndsAfterTheScreenIsGoneStillCounts) {
    StoreRecord();
    EnterSkinScene();
    TapCell(WatchVideoRing17);
    TapPurchase("videoPurchaseButton");
    SceneManager::Instance()->ChangeScene(SceneManager::SceneNames::Title);
    RunFrames(2);
    // Makes sure the scene is really gone before the video ends. From here on only the player's
    // data can be checked, since Popup() would dereference null.
    ASSERT_EQ(Manager(), nullptr);
    EndVideo(20);
    EXPECT_EQ(Player().GetBrowsedMovieCount(17), 1);
    // The opening brace after the bracket matches only a list with at least one entry, so an empty
    // saved list fails.
    EXPECT_NE(Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey).find("\"browsedMovieCounts\":[{"),
              std::string::npos);
}

// The popup has not been opened yet, so both buttons still lack a skin and the id reads -1. The
// clicks are invoked directly because a closed popup cannot be tapped, and 5000 coins rule out a
// lack of money as the reason why nothing happens.
TEST_F(DetailPopupTest, APurchaseButtonNotPreparedForASkinIgnoresClicks) {
    StoreRecord({{"coin", 5000}});
    EnterSkinScene();
    Engine::LogCapture log;
    Popup().coinPurchaseButton->MyButton()->onClick.Invoke();
    Popup().videoPurchaseButton->MyButton()->onClick.Invoke();
    EXPECT_EQ(Popup().coinPurchaseButton->SkinId(), -1);
    EXPECT_EQ(Player().Coin(), 5000);
    EXPECT_EQ(Ads().ShownVideos(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 0);
}

TEST_F(DetailPopupTest, ClosingDuringTheFadeLeavesThePopupHidden) {
    StoreRecord();
    EnterSkinScene();
    int closes = 0;
    // Opened directly, with a callback of the test's own, so that the number of close calls can be
    // counted.
    Popup().Open(3, [&closes] { ++closes; });
    RunFrames(2);
    Popup().Close();
    // Gives a fade that was not stopped by Close the time to raise the alpha again, which the
    // checks below would catch.
    RunFrames(30);
    EXPECT_EQ(closes, 1);
    Engine::CanvasGroup& group = *Popup().canvasGroup.Get();
    EXPECT_EQ(group.Alpha(), 0.f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_TRUE(WaitReachable("Cell0"));
}

// During the fade the popup already blocks the list behind it, but its own controls do not react
// yet. Blocking and interacting are therefore two separate flags.
TEST_F(DetailPopupTest, ThePopupReactsToItsControlsOnlyAfterItsFade) {
    StoreRecord();
    EnterSkinScene();
    TapCell(PlayCountRing3);
    Engine::CanvasGroup& group = *Popup().canvasGroup.Get();
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(Engine::UiQuery::IsReachable("btnClose"));
    // Counts 60 frames to a second. The cast cuts off a fraction and the extra frame makes up for
    // it: a fade of 0.25 seconds would run 15 + 1 = 16 frames.
    RunFrames(static_cast<int>(Skin::DetailPopup::FadeSeconds * 60) + 1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.f);
    EXPECT_TRUE(group.Interactable());
    EXPECT_TRUE(Engine::UiQuery::IsReachable("btnClose"));
}

}  // namespace
