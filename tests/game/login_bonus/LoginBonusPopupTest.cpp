/*
 * Plays the login bonus popup on the title scene with simulated time and taps, then compares the
 * live player, the stored record and what the popup shows. A test stores a record if it needs a
 * special one, enters the scene at a set date, lets the grant delay pass and reads the results.
 * The visits that end early or lack the bonus table check that the bonus stays due, and the
 * repeated visit checks that it is not paid twice. One derived fixture replaces the asset folder
 * with a copy made of links that leaves the bonus table out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../title/TitleSceneFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/master/LoginBonusMaster.h"
#include "game/login_bonus/Element.h"

using Engine::LocalDateTime;
using Engine::LogLevel;
using LoginBonus::LoginBonusPopup;

namespace {

// Login dates are single integers, year * 10000 + month * 100 + day, so 1 January 2026 is
// 20260101.
constexpr int NewYearsDay = 20260101;
constexpr int NewYearsEve = 20251231;
// The extra 0.1 s carries the clock safely over the grant, yet is short enough that today's check
// mark is still fading in, which one test below depends on.
constexpr float AfterTheGrant = LoginBonusPopup::GrantDelaySeconds + 0.1f;

class LoginBonusPopupTest : public TitleTest::TitleSceneTest {
protected:
    // A player whose last bonus was on `lastLoginTime`, after `loginBonusCount` days with one.
    static Data::Model::Player LastLoggedIn(int lastLoginTime, int loginBonusCount) {
        Data::Model::Player player = TitleTest::FinishedTutorial();
        player.lastLoginTime = lastLoginTime;
        player.loginBonusCount = loginBonusCount;
        return player;
    }
    static int BonusCoin(int index) {
        auto master = MasterDataManager::Instance().Load<Data::Master::LoginBonusMaster>(
            LoginBonusPopup::LoginBonusMasterPath, true);
        // The -1 stands for a table that did not load. It matches no coin total, so a comparison
        // with it fails instead of passing by accident on 0.
        return master ? master->GetBonusCoin(index) : -1;
    }
    LoginBonus::Element& Cell(int index) { return *Popup()->Elements().at(index).Get(); }
    // The cells whose check mark shows.
    std::vector<int> CheckedCells() {
        // Indices come out in rising order, so a result can be compared directly with a list such
        // as {0, 1, 2}. A mark counts as soon as its icon is enabled, even while it is still
        // fading in.
        std::vector<int> checked;
        for (int i = 0; i < static_cast<int>(Popup()->Elements().size()); ++i)
            if (Cell(i).imgCheckIcon->Enabled()) checked.push_back(i);
        return checked;
    }
    float PopupAlpha() { return Popup()->canvasGroup->Alpha(); }
};

TEST_F(LoginBonusPopupTest, TheFirstVisitShowsTheWeekWaitsThenPaysDayOneAndOnlyThenLetsThePlayerClose) {
    StartAt(NewYearMorning);
    ASSERT_TRUE(Popup()->IsOpen());
    // Asserted rather than expected, because the loop below reads cells 0 to 6.
    ASSERT_EQ(Popup()->Elements().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Cell(i).dayLabel->Text(), "DAY" + std::to_string(i + 1));
        EXPECT_EQ(Cell(i).amountLabel->Text(), std::to_string(BonusCoin(i)));
    }
    // Half way through the fade. The wide band from 0.3 to 0.7 leaves room for the curve of the
    // fade and for whole-frame steps.
    Seconds(LoginBonusPopup::FadeInSeconds / 2);
    EXPECT_GT(PopupAlpha(), 0.3f);
    EXPECT_LT(PopupAlpha(), 0.7f);
    // Until the grant the popup holds back every tap, its own close button included.
    EXPECT_FALSE(IsReachable("btnPlay"));
    EXPECT_FALSE(IsReachable("btnClose"));
    Tap("btnClose");
    // Added to the half fade already played, this stops 0.1 s before the grant. The tap on the
    // blocked close button must have done nothing by then, and nothing may be paid yet.
    Seconds(LoginBonusPopup::GrantDelaySeconds - LoginBonusPopup::FadeInSeconds / 2 - 0.1f);
    EXPECT_TRUE(Popup()->IsOpen());
    EXPECT_EQ(PopupAlpha(), 1.f);
    EXPECT_EQ(Player().Coin(), 0);
    EXPECT_TRUE(CheckedCells().empty());

    // Opened just before the 0.2 s step that crosses the grant, so the count below covers only the
    // save made by the payment: coins, day count and date go out in one save.
    Engine::LogCapture log;
    Seconds(0.2f);
    const Data::Model::Player stored = StoredRecord();
    EXPECT_EQ(stored.coin, BonusCoin(0));
    EXPECT_EQ(stored.loginBonusCount, 1);
    EXPECT_EQ(stored.lastLoginTime, NewYearsDay);
    EXPECT_TRUE(stored.newSkinIds.empty());  // no skin asks for a single day
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);
    EXPECT_EQ(CheckedCells(), std::vector<int>{0});
    EXPECT_TRUE(IsReachable("btnClose"));

    Tap("btnClose");
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_EQ(PopupAlpha(), 0.f);
    EXPECT_TRUE(IsReachable("btnPlay"));
}

TEST_F(LoginBonusPopupTest, TheDayTakenChecksItsCellAndFlashesItsBackground) {
    StartAt(NewYearMorning);
    LoginBonus::Element& today = Cell(0);
    const Engine::Color original = today.OriginalBaseColor();
    // Were the flash colour the same as the base colour, the colour change checked below could not
    // be seen.
    ASSERT_NE(original, today.bgFlashColor);
    Seconds(AfterTheGrant);
    EXPECT_TRUE(today.imgCheckIcon->Enabled());
    EXPECT_LT(today.imgCheckIcon->Alpha(), 1.f);  // fading in
    // This is about 0.2 s after the grant, in the middle of the flash. The next step ends at about
    // 0.7 s, when the base colour must be back and the check mark fully opaque.
    Seconds(0.1f);
    EXPECT_NE(today.imgBackground->GetColor(), original);
    Seconds(0.5f);
    EXPECT_EQ(today.imgCheckIcon->Alpha(), 1.f);
    EXPECT_EQ(today.imgBackground->GetColor(), original);
    EXPECT_EQ(Cell(1).imgBackground->GetColor(), Cell(1).OriginalBaseColor());
}

TEST_F(LoginBonusPopupTest, ASecondVisitOnTheSameDayShowsNothingAndPaysNothing) {
    StartAt(NewYearMorning);
    Seconds(AfterTheGrant);
    Tap("btnClose");
    const int coins = Player().Coin();

    Engine::LogCapture log;
    // The last second of the same day: the stored date still equals today's, so the visit must
    // neither open the popup nor save anything.
    ReturnAt(LocalDateTime{2026, 1, 1, 23, 59, 59});
    Seconds(AfterTheGrant);
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_EQ(PopupAlpha(), 0.f);
    EXPECT_EQ(Player().Coin(), coins);
    EXPECT_EQ(Player().LoginBonusCount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 0);
}

// The day of the week is the count of login days so far, whatever the gaps
// between them; the skins unlock by the whole count.
TEST_F(LoginBonusPopupTest, TodaysCellFollowsTheDaysCountedAndTheSkinsTheWholeCount) {
    struct Case {
        int lastLoginTime;
        int loginBonusCount;
        std::vector<int> ownedDayCountSkins;
        std::vector<int> newSkinIds;
        // The cell is loginBonusCount % 7, taken before today is counted: 3 gives cell 3, 7 gives
        // cell 0 and 15 gives cell 1.
        int todayIndex;
        std::vector<int> expectedNewSkinIds;
    };
    const std::vector<int> everyDayCountSkinUpTo7 = {8, 14, 1007, 2007, 2013};
    // Skins are judged by the count with today included. In the last row 15 becomes 16, which also
    // reaches 20 and 1011, while the row above it stops at 8 days and does not.
    const Case cases[] = {
        {NewYearsEve, 1, {}, {}, 1, {8}},                      // the second day reaches skin 8
        {20251225, 3, {8, 1007}, {}, 3, {2007}},               // days skipped: the week goes on at day 4
        {NewYearsEve, 2, {}, {8}, 2, {8, 1007}},               // a skin already waiting is not added twice
        {NewYearsEve, 6, {8, 14, 1007, 2007}, {}, 6, {2013}},  // day 7 pays the week's top amount
        {NewYearsEve, 7, everyDayCountSkinUpTo7, {}, 0, {}},   // the week starts again; nothing new reached
        {NewYearsEve, 7, {}, {}, 0, everyDayCountSkinUpTo7},   // ... but the unlock counts 8 days
        {NewYearsEve, 15, {}, {}, 1, {8, 14, 20, 1007, 1011, 2007, 2013}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("after " + std::to_string(c.loginBonusCount) + " days");
        Data::Model::Player player = LastLoggedIn(c.lastLoginTime, c.loginBonusCount);
        for (int id : c.ownedDayCountSkins) player.acquiredSkinIds.push_back(id);
        player.newSkinIds = c.newSkinIds;
        // The record has to be stored before the visit, so that the scene starts from this row and
        // not from what the previous row left behind.
        StoreRecord(player);
        VisitAt(NewYearMorning);
        Seconds(AfterTheGrant);

        const Data::Model::Player stored = StoredRecord();
        EXPECT_EQ(stored.coin, BonusCoin(c.todayIndex));
        EXPECT_EQ(stored.loginBonusCount, c.loginBonusCount + 1);
        EXPECT_EQ(stored.lastLoginTime, NewYearsDay);
        // The order matters too: a skin that was already waiting stays in front, so {8} becomes
        // {8, 1007}.
        EXPECT_EQ(stored.newSkinIds, c.expectedNewSkinIds);
        std::vector<int> takenThisWeek;
        for (int i = 0; i <= c.todayIndex; ++i) takenThisWeek.push_back(i);
        EXPECT_EQ(CheckedCells(), takenThisWeek) << "every day taken this week, today's too";
        // Only 0.1 s has passed since the grant, so full opacity here means that the marks of
        // earlier days do not fade in as today's does.
        for (int i = 0; i < c.todayIndex; ++i) EXPECT_EQ(Cell(i).imgCheckIcon->Alpha(), 1.f) << "at once";

        // The skins this day unlocked are shown, the first few of them.
        std::vector<int> unlocked;
        // Skins that were waiting before this visit are left out: with {8} waiting and {8, 1007}
        // expected, only 1007 counts as unlocked today and takes the first thumbnail.
        for (int id : c.expectedNewSkinIds)
            if (std::find(c.newSkinIds.begin(), c.newSkinIds.end(), id) == c.newSkinIds.end()) unlocked.push_back(id);
        EXPECT_EQ(Popup()->unlockedSkinRow->ActiveSelf(), !unlocked.empty());
        const auto& thumbnails = Popup()->unlockedSkinImages;
        // The popup has a fixed set of pictures. Spare ones must be hidden, and with nothing
        // unlocked the whole row is off. Skins beyond the last picture are not checked here.
        for (std::size_t i = 0; i < thumbnails.size(); ++i) {
            EXPECT_EQ(thumbnails[i]->Object().ActiveInHierarchy(), i < unlocked.size()) << i;
            if (i < unlocked.size()) {
                EXPECT_EQ(thumbnails[i]->GetSprite()->path, "Thumbnail/" + std::to_string(unlocked[i]));
            }
        }
    }
}

TEST_F(LoginBonusPopupTest, TheBonusPaysNoMoreThanTheCoinLimit) {
    Data::Model::Player player = LastLoggedIn(NewYearsEve, 6);
    // The gap of 10 must not exceed what the seventh day pays, as otherwise the total would never
    // reach the limit.
    player.coin = PlayerDataManager::MaxCoin - 10;
    StoreRecord(player);
    StartAt(NewYearMorning);
    Seconds(AfterTheGrant);
    EXPECT_EQ(StoredRecord().coin, PlayerDataManager::MaxCoin);
}

TEST_F(LoginBonusPopupTest, LeavingBeforeTheGrantKeepsTheBonusForTheNextVisit) {
    StartAt(NewYearMorning);
    // Leaves 0.25 s before the grant. The wait in the other scene then runs past the moment it was
    // due, so a payment that outlived the popup would show up in the record.
    Seconds(LoginBonusPopup::GrantDelaySeconds - 0.25f);
    LoadAndStart(ElsewhereScene);
    Seconds(AfterTheGrant);
    EXPECT_EQ(StoredRecord().loginBonusCount, 0);
    EXPECT_TRUE(Player().IsAcquirebleLoginBonus());

    LoadAndStart("Title");
    EXPECT_TRUE(Popup()->IsOpen());
    Seconds(AfterTheGrant);
    EXPECT_EQ(StoredRecord().loginBonusCount, 1);
    EXPECT_EQ(StoredRecord().coin, BonusCoin(0));
}

// A save edited by hand: the week starts at day 1 rather than asking for a day that does not exist.
TEST_F(LoginBonusPopupTest, ANegativeDayCountIsReportedAndStartsTheWeekAtDayOne) {
    // In C++ -3 % 7 is -3, so a plain remainder would ask for cell -3. The count must be brought
    // into range before it picks a cell.
    StoreRecord(LastLoggedIn(NewYearsEve, -3));
    Engine::LogCapture log;
    StartAt(NewYearMorning);
    Seconds(AfterTheGrant);
    EXPECT_EQ(log.Count(LogLevel::Error, "-3"), 1);
    EXPECT_EQ(CheckedCells(), std::vector<int>{0});
    EXPECT_EQ(StoredRecord().coin, BonusCoin(0));
}

// Assets where the login bonus table is missing: every other file is the game's own.
class MissingTableTest : public LoginBonusPopupTest {
protected:
    // The base fixture is constructed first, so the root set here is the one in force when the
    // test body enters the scene.
    MissingTableTest() : assets_(TitleTest::FreshDirectory("assets-without-bonus")) {
        namespace fs = std::filesystem;
        const fs::path shipped = RINGTOSS_ASSETS_DIR;
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Data")
                fs::create_directory_symlink(entry.path(), assets_ / entry.path().filename());
        // Data has to be a real folder: a link to the shipped one would bring the bonus table
        // along, and nothing could be left out.
        fs::create_directory(assets_ / "Data");
        for (const auto& entry : fs::directory_iterator(shipped / "Data"))
            if (entry.path().stem() != "LoginBonusMaster")
                fs::create_symlink(entry.path(), assets_ / "Data" / entry.path().filename());
        Engine::Assets::SetRoot(assets_);
    }
    // Removing the folder deletes the links themselves and does not follow them, so the shipped
    // assets stay. The error code overload is used because an exception that escapes a destructor
    // ends the program.
    ~MissingTableTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(assets_, ignored);
    }

private:
    std::filesystem::path assets_;
};

TEST_F(MissingTableTest, WithoutItsTableTheBonusIsReportedClosedAndStillDue) {
    Engine::LogCapture log;
    StartAt(NewYearMorning);
    Seconds(AfterTheGrant);
    // With no amount to pay, the popup closes itself and the day is not counted. Marking the day
    // as taken here would cost the player the bonus.
    EXPECT_EQ(log.Count(LogLevel::Error, "login bonus cannot be granted"), 1);
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_EQ(PopupAlpha(), 0.f);
    EXPECT_EQ(Player().Coin(), 0);
    EXPECT_EQ(Player().LoginBonusCount(), 0);
    EXPECT_TRUE(Player().IsAcquirebleLoginBonus());
    EXPECT_TRUE(IsReachable("btnPlay"));
}

}  // namespace
