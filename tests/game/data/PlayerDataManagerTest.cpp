/*
 * Checks the player's saved record from start to start: first set-up, repair, limits, skins, daily
 * bonus, timed present and recovery from unreadable data. Each test has a preference store of its
 * own, a clock held at a known time and a log capture. Start builds a manager over what the store
 * holds, and StartWith writes a record there first. Changes stay in memory until something saves
 * them, so starting again without a save goes back to the stored record, and several tests use
 * this to get a fresh player for each case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "game/data/model/PlayerDataManager.h"

using DataTest::At;
using Engine::LogLevel;

namespace {

// The record exactly as it is stored, compared as text, so the order of the fields counts too. The
// other tests edit this text to make their own records.
const std::string kNewRecord =
    R"({"coin":0,"highScore":0,"totalScore":0,"totalPlayCount":0,"browsedMovieCounts":[],)"
    R"("lastLoginTime":0,"loginBonusCount":0,"lastPresentReceivedTime":"","loginBonusAcquiredCount":0,)"
    R"("selectRingSkinId":1,"selectBackgroundSkinId":1001,"selectPrizeSkinId":2001,"acquiredSkinIds":[1,2,1001,2001],)"
    R"("newSkinIds":[],"isFirstPlayFinished":false,"isActiveVibrate":false,"isActiveAudio":false})";

// The text with its one occurrence of `from` replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // If the record's format changes and the text is not found, the test fails here; otherwise it
    // would go on with an unedited record and might pass for the wrong reason.
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class PlayerDataManagerTest : public ::testing::Test {
protected:
    // A manager made as at the start of a run, over what the store holds now.
    PlayerDataManager& Start() {
        // Destroys the previous manager before making the new one, so a reference from an earlier
        // Start no longer stands for the player it was taken from.
        manager_.emplace();
        return *manager_;
    }
    PlayerDataManager& StartWith(const std::string& storedRecord) {
        Engine::Prefs::SetString(PlayerDataManager::PlayerDataKey, storedRecord);
        // Cleared just before the start, so later counts cover this start alone.
        log_.Clear();
        return Start();
    }
    std::string Stored() { return Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey); }

    // Members are destroyed in reverse order, so the manager goes first, while its store and clock
    // are still in place. Keep manager_ last.
    DataTest::TempPrefs prefs_;
    DataTest::FixedClock clock_{At(2024, 3, 5, 10, 15, 0)};
    Engine::LogCapture log_;
    std::optional<PlayerDataManager> manager_;
};

}  // namespace

TEST_F(PlayerDataManagerTest, FirstStartStoresTheNewRecordWithTheStartingSkins) {
    auto& player = Start();
    EXPECT_EQ(Stored(), kNewRecord);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);
    EXPECT_TRUE(log_.Contains("PlayerDataSaved:" + kNewRecord));
    // With nothing stored there is nothing to load, so the start logs a save and no load.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "PlayerDataLoaded:"), 0);
    EXPECT_EQ(player.AcquiredSkinIds(), (std::vector<int>{1, 2, 1001, 2001}));
    EXPECT_FALSE(player.IsFirstPlayFinished());
    EXPECT_TRUE(player.LastPresentReceivedTime().empty());
}

TEST_F(PlayerDataManagerTest, FirstSetupRepairsARecordThatLacksAStartingSkin) {
    Start();
    std::string stored = Stored();
    // Starting skin 2 is missing and skin 5, which is not a starting one, is owned.
    stored = Replaced(stored, "[1,2,1001,2001]", "[1,1001,2001,5]");
    stored = Replaced(stored, R"("selectRingSkinId":1,)", R"("selectRingSkinId":5,)");
    stored = Replaced(stored, R"("selectPrizeSkinId":2001)", R"("selectPrizeSkinId":2003)");

    auto& player = StartWith(stored);
    // The missing skin goes to the end; what was owned keeps its place.
    EXPECT_EQ(player.AcquiredSkinIds(), (std::vector<int>{1, 1001, 2001, 5, 2}));
    // The repair puts the selections back to the starting skins, even though ring 5 is owned.
    EXPECT_EQ(player.SelectRingSkinId(), 1);
    EXPECT_EQ(player.SelectBackgroundSkinId(), 1001);
    EXPECT_EQ(player.SelectPrizeSkinId(), 2001);
    EXPECT_NE(Stored().find(R"("acquiredSkinIds":[1,1001,2001,5,2])"), std::string::npos);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);
}

TEST_F(PlayerDataManagerTest, ACompleteStoredRecordIsLoadedAndNotRewritten) {
    auto& first = Start();
    first.SetRingSkinId(2);
    first.AddCoin(120);
    first.Save();
    const std::string stored = Stored();

    auto& player = StartWith(stored);
    EXPECT_EQ(player.Coin(), 120);
    EXPECT_EQ(player.SelectRingSkinId(), 2);
    EXPECT_TRUE(log_.Contains("PlayerDataLoaded:" + stored));
    // A record with its starting skins in place needs no repair, so the start writes nothing.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "PlayerDataSaved:"), 0);
}

TEST_F(PlayerDataManagerTest, LoadReadsTheStoredRecordOncePerRun) {
    auto& player = Start();  // nothing stored: the first set-up saves the new record
    player.AddCoin(30);       // not saved
    player.Load();            // this run has read nothing yet: the saved record replaces memory
    EXPECT_EQ(player.Coin(), 0);

    player.AddCoin(30);
    player.Save();
    // The store changes behind the manager's back. This run has already read its record once, so
    // the second Load leaves memory alone and the coins stay at 30.
    Engine::Prefs::SetString(PlayerDataManager::PlayerDataKey, R"({"coin":999})");
    player.Load();
    EXPECT_EQ(player.Coin(), 30);
}

TEST_F(PlayerDataManagerTest, CoinsStayWithinTheirLimitsAndEveryChangeIsNotified) {
    enum class Op { Add, Subtract };
    struct Case { int start; Op op; int amount; int expected; std::optional<std::pair<int, int>> notified; };
    // Each row gives the start, the change, the result and the notified pair of before and after.
    // Adding at the limit still notifies, with 99999 twice, while a subtraction the player cannot
    // afford changes nothing and stays silent. The INT_MAX and INT_MIN rows would overflow in
    // plain int arithmetic: 5 + INT_MAX does not fit, and INT_MIN has no positive counterpart.
    const Case cases[] = {
        {99995, Op::Add, 10, 99999, {{99995, 99999}}},
        {99999, Op::Add, 1, 99999, {{99999, 99999}}},
        {5, Op::Add, INT_MAX, 99999, {{5, 99999}}},
        {20, Op::Add, -50, 0, {{20, 0}}},
        {20, Op::Add, INT_MIN, 0, {{20, 0}}},
        {299, Op::Subtract, 300, 299, std::nullopt},
        {300, Op::Subtract, 300, 0, {{300, 0}}},
        {10, Op::Subtract, INT_MIN, 99999, {{10, 99999}}},
    };
    for (const auto& c : cases) {
        // The case before saved nothing, so the player starts again with 0 coins.
        auto& player = Start();
        player.AddCoin(c.start);
        std::vector<std::pair<int, int>> notifications;
        // Subscribed after the starting coins are added, so only the change under test is
        // recorded.
        auto listening = player.OnCoinUpdateListener.Subscribe([&](int before, int after) { notifications.emplace_back(before, after); });
        if (c.op == Op::Add) player.AddCoin(c.amount);
        else player.SubtractCoin(c.amount);

        SCOPED_TRACE(::testing::Message() << "start " << c.start << " amount " << c.amount);
        EXPECT_EQ(player.Coin(), c.expected);
        using Notifications = std::vector<std::pair<int, int>>;
        if (c.notified) EXPECT_EQ(notifications, Notifications{*c.notified});
        else EXPECT_TRUE(notifications.empty());
    }
}

TEST_F(PlayerDataManagerTest, ScoresAndPlayCountStayWithinTheirLimits) {
    auto& player = Start();
    player.UpdateHighScore(500);
    // A lower or equal score leaves the best one as it is.
    player.UpdateHighScore(400);
    player.UpdateHighScore(500);
    EXPECT_EQ(player.HighScore(), 500);
    player.UpdateHighScore(1200000);
    EXPECT_EQ(player.HighScore(), 999999);

    struct TotalCase { int total; int play; int expected; };
    // 49000 + 2000 would be 51000 and stops at 50000. Adding INT_MAX must not wrap to a negative
    // total, and adding INT_MIN ends at 0.
    const TotalCase totals[] = {
        {49000, 2000, 50000}, {0, 60000, 50000}, {50000, INT_MAX, 50000}, {100, INT_MIN, 0}, {100, 250, 350},
    };
    for (const auto& c : totals) {
        auto& fresh = Start();
        fresh.UpdateTotalScore(c.total);
        fresh.UpdateTotalScore(c.play);
        EXPECT_EQ(fresh.TotalScore(), c.expected) << c.total << " + " << c.play;
    }

    auto& counting = Start();
    // One play more than the limit of 100.
    for (int play = 1; play <= 101; ++play) counting.ProgressTotalPlayCount();
    EXPECT_EQ(counting.TotalPlayCount(), 100);
}

TEST_F(PlayerDataManagerTest, CountsStoredAtTheEndOfTheirRangeDoNotWrap) {
    std::string stored = kNewRecord;
    // One more on 2147483647 would wrap to a negative count. The play count comes down to its own
    // limit of 100; the login and movie counts have no lower limit and stay at INT_MAX.
    stored = Replaced(stored, R"("totalPlayCount":0)", R"("totalPlayCount":2147483647)");
    stored = Replaced(stored, R"("loginBonusCount":0)", R"("loginBonusCount":2147483647)");
    stored = Replaced(stored, R"("browsedMovieCounts":[])", R"("browsedMovieCounts":[{"skinId":5,"count":2147483647}])");
    auto& player = StartWith(stored);
    player.ProgressTotalPlayCount();
    player.ProgressLastLoginTime();
    player.AddBrowsedMovieCount(5);
    EXPECT_EQ(player.TotalPlayCount(), 100);
    EXPECT_EQ(player.LoginBonusCount(), INT_MAX);
    EXPECT_EQ(player.GetBrowsedMovieCount(5), INT_MAX);
}

TEST_F(PlayerDataManagerTest, CoinsForAScoreAreATenthRoundedDown) {
    auto& player = Start();
    EXPECT_EQ(player.ConvertToCoinFromScore(25), 2);
    EXPECT_EQ(player.ConvertToCoinFromScore(30), 3);
    EXPECT_EQ(player.ConvertToCoinFromScore(999999), 99999);
    // Goes through each score up to the high score limit, as a conversion through floating point
    // could fall just below a whole coin at a few of them. ASSERT stops at the first mismatch,
    // which keeps a failure from printing many thousands of lines.
    for (int score = 0; score <= 999999; ++score)
        ASSERT_EQ(player.ConvertToCoinFromScore(score), score / 10) << score;
}

TEST_F(PlayerDataManagerTest, MergesAddNewSkinsWithoutRepeatsAndRejectOwnedOnes) {
    auto& player = Start();
    // The repeat inside the given list is dropped as well as repeats of skins that are already
    // new; the order of first arrival stays.
    player.MergeNewSkinIds({7, 7, 8});
    EXPECT_EQ(player.NewSkinIds(), (std::vector<int>{7, 8}));
    player.MergeNewSkinIds({9, 8});
    EXPECT_EQ(player.NewSkinIds(), (std::vector<int>{7, 8, 9}));

    log_.Clear();
    player.MergeNewSkinIds({2, 10});  // 2 is owned: nothing of the list is added
    EXPECT_EQ(player.NewSkinIds(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(log_.Count(LogLevel::Error, "既に登録済みのskinID"), 1);
    EXPECT_TRUE(player.IsNewSkinId(7));
    EXPECT_FALSE(player.IsNewSkinId(2));
}

TEST_F(PlayerDataManagerTest, TransfersMoveANewSkinToTheOwnedOnes) {
    auto& player = Start();
    player.MergeNewSkinIds({7, 8});
    // The skin leaves the new list and joins the end of the owned one.
    player.TransferSkinId(7);
    EXPECT_EQ(player.AcquiredSkinIds(), (std::vector<int>{1, 2, 1001, 2001, 7}));
    EXPECT_EQ(player.NewSkinIds(), (std::vector<int>{8}));

    log_.Clear();
    // Skin 7 is no longer new, so a second transfer logs an error and changes nothing: the owned
    // skins stay at five, the four starting ones and 7.
    player.TransferSkinId(7);
    EXPECT_EQ(log_.Count(LogLevel::Error, "未取得のskinID"), 1);
    EXPECT_EQ(player.AcquiredSkinIds().size(), 5u);
}

// A skin stored both new and owned has been seen: it loads as owned only, so
// it can neither stay "new" for ever nor be transferred a second time.
TEST_F(PlayerDataManagerTest, ASkinStoredBothNewAndOwnedLoadsAsOwned) {
    std::string stored = kNewRecord;
    // Skin 2 is both new and owned, and 1 is owned twice. Loading drops 2 from the new skins and
    // the second 1 from the owned ones, which leaves only 9 as new.
    stored = Replaced(stored, R"("newSkinIds":[])", R"("newSkinIds":[2,2,9])");
    stored = Replaced(stored, "[1,2,1001,2001]", "[1,2,1001,2001,1]");
    auto& player = StartWith(stored);
    EXPECT_EQ(player.NewSkinIds(), (std::vector<int>{9}));
    EXPECT_EQ(player.AcquiredSkinIds(), (std::vector<int>{1, 2, 1001, 2001}));
    player.TransferSkinId(2);
    EXPECT_EQ(log_.Count(LogLevel::Error, "未取得のskinID"), 1);
    // Owned skins come first, then the new ones.
    EXPECT_EQ(player.GetAllAcquiredSkinIds(), (std::vector<int>{1, 2, 1001, 2001, 9}));
}

// The first set-up gives back a missing starting skin as owned, never as new too.
TEST_F(PlayerDataManagerTest, AStartingSkinGivenBackIsNoLongerNew) {
    std::string stored = kNewRecord;
    // Skin 2 is a starting skin that is listed as new but not as owned, so the set-up has to move
    // it rather than add it a second time.
    stored = Replaced(stored, R"("newSkinIds":[])", R"("newSkinIds":[2,9])");
    stored = Replaced(stored, "[1,2,1001,2001]", "[1,1001,2001]");
    auto& player = StartWith(stored);
    EXPECT_EQ(player.AcquiredSkinIds(), (std::vector<int>{1, 1001, 2001, 2}));
    EXPECT_EQ(player.NewSkinIds(), (std::vector<int>{9}));
}

TEST_F(PlayerDataManagerTest, BrowsedMovieCountsKeepOneEntryPerSkin) {
    auto& player = Start();
    EXPECT_EQ(player.GetBrowsedMovieCount(5), 0);
    player.AddBrowsedMovieCount(5);
    player.AddBrowsedMovieCount(1004);
    player.AddBrowsedMovieCount(5);
    // Watching another skin's movie in between does not start a second entry for skin 5.
    EXPECT_EQ(player.GetBrowsedMovieCount(5), 2);
    EXPECT_EQ(player.GetBrowsedMovieCount(1004), 1);
    player.Save();
    // Entries are stored in the order in which the skins were first watched.
    EXPECT_NE(Stored().find(R"("browsedMovieCounts":[{"skinId":5,"count":2},{"skinId":1004,"count":1}])"),
              std::string::npos);
}

TEST_F(PlayerDataManagerTest, TheLoginBonusComesOncePerLocalCalendarDay) {
    struct Case { Engine::LocalDateTime taken; Engine::LocalDateTime now; bool expected; };
    // The date decides, not the hours gone by: one second across midnight is enough, while almost
    // 16 hours within one day are not. A clock set back to an earlier day gives no bonus.
    const Case cases[] = {
        {At(2024, 3, 5, 8), At(2024, 3, 5, 23, 59, 59), false},
        {At(2024, 3, 5, 23, 59, 59), At(2024, 3, 6, 0, 0, 0), true},
        {At(2024, 12, 31, 12), At(2025, 1, 1, 0, 0, 0), true},
        {At(2024, 3, 6, 9), At(2024, 3, 5, 9), false},  // the clock was set back
    };
    for (const auto& c : cases) {
        auto& player = Start();
        // The login of the case before was not saved, so the bonus is open again whatever the
        // clock says.
        EXPECT_TRUE(player.IsAcquirebleLoginBonus());
        clock_.Set(c.taken);
        player.ProgressLastLoginTime();
        clock_.Set(c.now);
        EXPECT_EQ(player.IsAcquirebleLoginBonus(), c.expected) << player.LastLoginTime() << " -> " << c.now.ToString();
    }
}

TEST_F(PlayerDataManagerTest, TheLoginDayCountGoesOnAcrossWeeksAndYears) {
    auto& player = Start();
    for (int day = 0; day < 10; ++day) {
        // Day 0 is 28 December 2024 and day 9 is 6 January 2025, so the run crosses both a year's
        // end and a full week.
        clock_.Set(Engine::LocalDateTime::FromSeconds(At(2024, 12, 28, 9).ToSeconds() + day * 86400));
        ASSERT_TRUE(player.IsAcquirebleLoginBonus());
        player.ProgressLastLoginTime();
    }
    // The count goes on past seven and does not start over with the week.
    EXPECT_EQ(player.LoginBonusCount(), 10);
    EXPECT_EQ(player.LastLoginTime(), 20250106);
}

TEST_F(PlayerDataManagerTest, ThePresentComesBackAfterSixHours) {
    auto& player = Start();
    EXPECT_TRUE(player.IsReceivablePresent());
    // Moves the clock from 10:15 to the full hour, so that the six hours end at 16:00:00.
    clock_.Set(At(2024, 3, 5, 10, 0, 0));
    player.ReceivePresent();
    EXPECT_EQ(player.LastPresentReceivedTime(), "2024/03/05 10:00:00");
    EXPECT_EQ(player.Coin(), PlayerDataManager::PresentCoinNum);

    struct Case { Engine::LocalDateTime now; bool expected; };
    // One second short of six hours is too early and exactly six is enough. A clock set back to
    // before the present was taken does not give another.
    const Case cases[] = {
        {At(2024, 3, 5, 15, 59, 59), false},
        {At(2024, 3, 5, 16, 0, 0), true},
        {At(2024, 3, 6, 11, 0, 0), true},
        {At(2024, 3, 5, 9, 0, 0), false},
    };
    for (const auto& c : cases) {
        clock_.Set(c.now);
        EXPECT_EQ(player.IsReceivablePresent(), c.expected) << c.now.ToString();
    }
}

TEST_F(PlayerDataManagerTest, AnUnreadablePresentTimeCountsAsNeverTaken) {
    std::string stored = kNewRecord;
    stored = Replaced(stored, R"("lastPresentReceivedTime":"")", R"("lastPresentReceivedTime":"yesterday")");
    auto& player = StartWith(stored);
    EXPECT_TRUE(player.IsReceivablePresent());
    // The error quotes the unreadable text, and the present can still be taken.
    EXPECT_EQ(log_.Count(LogLevel::Error, "yesterday"), 1);
}

TEST_F(PlayerDataManagerTest, AnUnreadableRecordIsKeptAsideAndTheGameStartsAfresh) {
    // Three ways to be unreadable: JSON cut off in the middle, JSON that is not an object, and a
    // field of the wrong type.
    const std::string corrupt[] = {R"({"coin":12,"highS)", "[1,2,3]", R"({"coin":"lots"})"};
    for (const auto& text : corrupt) {
        // Each text gets an empty store, which takes the place of the fixture's. In a shared one
        // the backup key would already be taken, as the clock stands still, and the next backup
        // would get a suffix.
        DataTest::TempPrefs prefs;
        auto& player = StartWith(text);
        // The key ends in the time of the start, here the fixture's 10:15:00 on 5 March 2024, and
        // the text is kept unchanged.
        EXPECT_EQ(Engine::Prefs::GetString("PlayerData.corrupt.20240305101500"), text);
        EXPECT_EQ(log_.Count(LogLevel::Error, "PlayerData.corrupt.20240305101500"), 1) << text;
        EXPECT_EQ(player.Coin(), 0);
        EXPECT_EQ(Stored(), kNewRecord);
    }
}

TEST_F(PlayerDataManagerTest, TwoUnreadableRecordsInOneSecondAreBothKept) {
    // The held clock puts both starts in the same second, so both want the same backup key. The
    // second takes the suffix .2 and does not overwrite the first.
    StartWith("first broken");
    StartWith("second broken");
    EXPECT_EQ(Engine::Prefs::GetString("PlayerData.corrupt.20240305101500"), "first broken");
    EXPECT_EQ(Engine::Prefs::GetString("PlayerData.corrupt.20240305101500.2"), "second broken");
}

TEST_F(PlayerDataManagerTest, TheAppWideInstanceIsOneUntilATestResetsIt) {
    // An earlier test may have left an instance behind, with a record from a store that is gone.
    PlayerDataManager::ResetForTest();
    auto& first = PlayerDataManager::Instance();
    EXPECT_EQ(&first, &PlayerDataManager::Instance());
    first.AddCoin(5);
    PlayerDataManager::ResetForTest();
    // The 5 coins were never saved, so the new instance reads 0 from the store.
    EXPECT_EQ(PlayerDataManager::Instance().Coin(), 0);
    // Drops the instance so that it does not outlive this test's store.
    PlayerDataManager::ResetForTest();
}
