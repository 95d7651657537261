/*
 * Checks the title screen as a whole: the player's background and coins, the controls within
 * reach, the way to the skin screen, the mark for new skins and the state dump. Tests store a
 * record and then boot at NewYearMorning; only the state dump test boots without one, to get a
 * first visit. The mark is settled when the screen starts, so a change during a visit shows after
 * leaving and coming back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "TitleSceneFixture.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/BackgroundManager.h"
#include "game/shell/CommonDisplay.h"
#include "game/shell/DateTimeUtility.h"
#include "game/title/IsNewIcon.h"

namespace {

// The day before NewYearMorning as yyyymmdd, the form in which the record keeps the last login.
constexpr int NewYearsEve = 20251231;

class TitleScreenTest : public TitleTest::TitleSceneTest {
protected:
    // Today's login bonus already taken unless said otherwise, so that no popup covers the screen.
    static Data::Model::Player BonusTakenToday() {
        Data::Model::Player player = TitleTest::FinishedTutorial();
        player.lastLoginTime = Util::DateTimeUtility::ToYMDIntTime(NewYearMorning);
        player.loginBonusCount = 1;
        return player;
    }
    // The title scene must be loaded, since the object found is used without a null check.
    bool IsNewIconShown() { return Runtime().FindObjectOfType<Title::IsNewIcon>()->IsShown(); }
    nlohmann::ordered_json State() {
        // The ordered kind keeps keys in the order they were written, which lets a test compare
        // the dump as plain text.
        nlohmann::ordered_json state;
        Manager()->WriteState(state);
        return state;
    }
};

TEST_F(TitleScreenTest, TheScreenShowsThePlayersBackgroundAndTheCoinBalance) {
    Data::Model::Player player = BonusTakenToday();
    player.selectBackgroundSkinId = 1003;
    // The chosen skin is also put among the owned ones, so that the record agrees with itself.
    player.acquiredSkinIds.push_back(1003);
    player.coin = 1234;
    StoreRecord(player);
    StartAt(NewYearMorning);

    EXPECT_EQ(BackgroundManager::Instance()->spBase->GetSprite(), Engine::Assets::LoadSprite("Background/1003"));
    const Score& coin = *CommonDisplay::Instance()->coin;
    // The text could be right on a hidden label, so the parent's visibility is checked as well.
    EXPECT_TRUE(coin.Object().Parent()->ActiveInHierarchy());
    EXPECT_EQ(coin.textMesh->Text(), "1234");
}

TEST_F(TitleScreenTest, EveryControlCanBeTappedAndTheMenuHasNoHomeButton) {
    StoreRecord(BonusTakenToday());
    StartAt(NewYearMorning);
    for (const char* name : {"btnPlay", "btnSkin", "btnPresent", "btnShare", "btnReview", "btnMenu"})
        EXPECT_TRUE(IsReachable(name)) << name;
    Tap("btnMenu");
    // Gives the menu time to open before its buttons are looked for.
    Seconds(0.2f);
    EXPECT_TRUE(IsReachable("btnAudio"));
    EXPECT_TRUE(IsReachable("btnVibration"));
    EXPECT_FALSE(Engine::UiQuery::FindTapTarget("btnHome").has_value());
}

TEST_F(TitleScreenTest, TheSkinButtonLeadsToTheSkinScreen) {
    StoreRecord(BonusTakenToday());
    StartAt(NewYearMorning);
    Tap("btnSkin");
    RunUntil([this] { return Runtime().ActiveScene()->Name() == "Skin"; });
    EXPECT_EQ(Runtime().ActiveScene()->Name(), "Skin");
}

TEST_F(TitleScreenTest, TheNewSkinMarkShowsWhileASkinWaitsToBeEquipped) {
    struct Case {
        std::vector<int> newSkinIds;
        bool isShown;
    };
    // None, one and two new skins: what counts is whether the list has entries, not how many.
    const Case cases[] = {{{}, false}, {{8}, true}, {{8, 1007}, true}};
    for (const Case& c : cases) {
        Data::Model::Player player = BonusTakenToday();
        player.newSkinIds = c.newSkinIds;
        StoreRecord(player);
        // The first pass boots and the later two leave and return, so each case gets a fresh start
        // of the screen.
        VisitAt(NewYearMorning);
        EXPECT_EQ(IsNewIconShown(), c.isShown) << c.newSkinIds.size() << " new skins";
        EXPECT_EQ(State()["IsNewIconShown"], c.isShown);
    }
}

// The second login day unlocks skin 8 while the title screen is up: the mark
// waits for the next visit.
TEST_F(TitleScreenTest, ASkinWonDuringTheVisitIsMarkedOnTheNextOne) {
    Data::Model::Player player = TitleTest::FinishedTutorial();
    // A last login yesterday with one bonus taken makes today the second login day.
    player.lastLoginTime = NewYearsEve;
    player.loginBonusCount = 1;
    StoreRecord(player);
    StartAt(NewYearMorning);
    Seconds(LoginBonus::LoginBonusPopup::GrantDelaySeconds + 0.1f);
    // The skin must really have been won, or a hidden mark would prove nothing.
    ASSERT_EQ(Player().NewSkinIds(), std::vector<int>{8});
    EXPECT_FALSE(IsNewIconShown());

    ReturnAt(Engine::Clock::Now());
    EXPECT_TRUE(IsNewIconShown());
}

TEST_F(TitleScreenTest, TheStateDumpReportsThePopupThePresentAndTheMark) {
    StartAt(NewYearMorning);  // a first visit: bonus and present both waiting
    EXPECT_EQ(
        State().dump(),
        R"({"IsLoginBonusOpen":true,"IsPresentReceivable":true,"PresentCountdownText":"","IsNewIconShown":false})");

    Seconds(LoginBonus::LoginBonusPopup::GrantDelaySeconds + 0.1f);
    // The bonus popup lies over the present and has to be closed before the present can be tapped.
    Tap("btnClose");
    Tap("btnPresent");
    const nlohmann::ordered_json state = State();
    EXPECT_EQ(state["IsLoginBonusOpen"], false);
    EXPECT_EQ(state["IsPresentReceivable"], false);
    EXPECT_EQ(state["PresentCountdownText"], Present()->timer->timeLabel->Text());
    // Needed beside the comparison with the label, which would also hold if both texts were empty.
    EXPECT_NE(state["PresentCountdownText"], "");
}

}  // namespace
