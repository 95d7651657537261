/*
 * Plays whole throws through the booted game and checks what the controller makes of them: score,
 * coins, lives, difficulty, drawing order, effects and the saved record. Apart from the test that
 * enters the game with the shipped tables, the tests boot with standing prizes of one known score,
 * so the expected numbers can be worked out by hand. The centre prize of a lane can be caught
 * once, so a test that needs several catches moves on from the front lane to the middle and the
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/main_game/BestScoreEffect.h"
#include "game/main_game/LevelBanner.h"
#include "game/main_game/LifeElement.h"
#include "game/main_game/flow/MainGameFixture.h"

namespace {
using namespace FlowTest;
using EndType = MainGame::Ring::ThrowEndType;
using State = MainGame::Ring::State;

// At 60 frames a second. Compared with Outcome::settleFrames, which runs from the ring's report
// until the ring waits again or has stopped.
constexpr int kSettleFrames = 45;  // 0.75 s

class MainGameFlowTest : public MainGameFixture {
protected:
    // Takes the tables by value and returns the changed copy, so calls can be nested. A path that
    // is already present is overwritten: the outermost call wins.
    static Tables With(Tables tables, const std::string& path, const std::string& json) {
        tables[path] = json;
        return tables;
    }
    // Standing prizes worth `score` each, and no level within reach.
    static Tables StillPrizesOf(int score) {
        // With both lists empty, Levels puts levels 2 to 12 out of reach and pays no bonus, so the
        // score is the plain sum of the caught prizes.
        return With(With(StillField(), "Data/PrizeMaster_2001", OnlyPrizesOf(score)), "Data/GameStageLevelMaster",
                    Levels({}, {}));
    }

    // Reads the preference store and not PlayerDataManager's memory, so it shows only what has
    // really been saved.
    nlohmann::json StoredRecord() { return nlohmann::json::parse(Engine::Prefs::GetString("PlayerData")); }
    // Counts an icon that is still popping out, so it can lag behind RemainNum(); wait out
    // PopSeconds before comparing the two.
    std::size_t LifeIconsInScene() const {
        return manager->life->Object().Children().size();
    }
};

TEST_F(MainGameFlowTest, MissesCostNoLifeBeforeTheFirstPointAndTheFifthMissAfterItEndsThePlay) {
    Boot(StillPrizesOf(50));
    // Six misses are more than the four lives could pay for, so a miss that did cost something at
    // score 0 would show.
    for (int miss = 0; miss < 6; ++miss) {
        const Outcome outcome = ThrowAndSettle(kFallShort);
        EXPECT_EQ(outcome.type, EndType::Failure) << "short of every lane: a plain miss, shown at the top";
        EXPECT_EQ(outcome.settleFrames, kSettleFrames);
        EXPECT_EQ(RemainNum(), 4);
    }
    const Outcome scored = ThrowAndSettle(kFrontLane);
    EXPECT_EQ(scored.type, EndType::Success);
    EXPECT_EQ(scored.settleFrames, kSettleFrames);
    EXPECT_EQ(ScoreNumber(), 50);

    // The front lane's centre prize is gone: the ring lands on an empty lane.
    const Outcome landed = ThrowAndSettle(kFrontLane);
    EXPECT_EQ(landed.type, EndType::Failure);
    EXPECT_EQ(landed.settleFrames, kSettleFrames);
    EXPECT_EQ(RemainNum(), 3);
    // The count may reach 0 with the play still running: the last icon gone means no spare life,
    // and only the next miss ends the game.
    for (int expected : {2, 1, 0}) {
        ThrowAndSettle(kFallShort);
        EXPECT_EQ(RemainNum(), expected);
        EXPECT_FALSE(manager->IsGameEnd());
        EXPECT_EQ(GetRing().MyState(), State::Wait);
        Seconds(LifeElement::PopSeconds + 0.05f);  // the icon goes once it has popped out
        EXPECT_EQ(LifeIconsInScene(), static_cast<std::size_t>(expected));
    }
    // The fifth miss since the first point: 4 lives went 3, 2, 1, 0, and this one finds none left.
    // The count stays 0.
    ThrowAndSettle(kFallShort);
    EXPECT_TRUE(manager->IsGameEnd());
    EXPECT_EQ(GetRing().MyState(), State::Stop);
    EXPECT_EQ(RemainNum(), 0);
    EXPECT_EQ(ScoreNumber(), 50);

    Perform(Swipe(kFrontLane));
    RunFrames(120);
    EXPECT_EQ(GetRing().MyState(), State::Stop) << "a finished play takes no more throws";
}

TEST_F(MainGameFlowTest, ASuccessScoresThePrizeAndTheLevelBonusAndPaysATenthInCoinsSavedAtOnce) {
    // The single bonus belongs to level 1. No level is within reach, so it stays 5 for the whole
    // test.
    Boot(With(StillPrizesOf(47), "Data/GameStageLevelMaster", Levels({}, {5})));
    EXPECT_EQ(manager->BonusScore(), 5);
    struct Step {
        Throw aim;
        int score, coins;
    };
    // A throw pays 47 + 5 = 52 points and 52 / 10 = 5 coins, the fraction dropped. The bonus
    // counts towards the coins too, as 47 alone would give 4.
    const Step kSteps[] = {{kFrontLane, 52, 5}, {kMiddleLane, 104, 10}, {kBackLane, 156, 15}};
    for (const Step& step : kSteps) {
        EXPECT_EQ(ThrowAndSettle(step.aim).type, EndType::Success);
        EXPECT_EQ(ScoreNumber(), step.score);
        EXPECT_EQ(manager->score->textMesh->Text(), std::to_string(step.score)) << "shown at once";
        EXPECT_EQ(PlayerDataManager::Instance().Coin(), step.coins);
        EXPECT_EQ(StoredRecord()["coin"], step.coins);
    }
    EXPECT_EQ(RemainNum(), 4);
}

TEST_F(MainGameFlowTest, TheScoreStopsAt999999ButTheThrowStillPaysATenthOfItsFullPoints) {
    Boot(StillPrizesOf(600000));
    ThrowAndSettle(kFrontLane);
    EXPECT_EQ(ScoreNumber(), 600000);
    EXPECT_EQ(PlayerDataManager::Instance().Coin(), 60000);
    // Empties the purse so that the next check sees the second throw's pay alone. That throw adds
    // only 399999 to the capped score, a tenth of which would be 39999, but it has to pay 60000.
    PlayerDataManager::Instance().SubtractCoin(60000);  // spent on a skin meanwhile

    ThrowAndSettle(kMiddleLane);
    EXPECT_EQ(ScoreNumber(), 999999);
    EXPECT_EQ(manager->score->textMesh->Text(), "999999");
    EXPECT_EQ(PlayerDataManager::Instance().Coin(), 60000);
}

TEST_F(MainGameFlowTest, APrizeWorthTheLargestNumberStillStopsTheScoreAt999999) {
    // The largest 32-bit int. The second catch adds it to a score already at 999999, a sum that no
    // longer fits an int, so the cap has to hold without relying on that sum. The coins meet their
    // own cap, MaxCoin.
    Boot(StillPrizesOf(2147483647));
    ThrowAndSettle(kFrontLane);
    ThrowAndSettle(kMiddleLane);
    EXPECT_EQ(ScoreNumber(), 999999);
    EXPECT_EQ(PlayerDataManager::Instance().Coin(), PlayerDataManager::MaxCoin);
}

TEST_F(MainGameFlowTest, AnUnreadableDifficultyTableKeepsThePlayAtItsFirstLevel) {
    // Listening starts before Boot because the table is read, and its error logged, while the game
    // starts.
    Engine::LogCapture log;
    Boot(With(StillPrizesOf(500), "Data/GameStageLevelMaster", "{ not json"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "難易度テーブルを読み込めないため、難易度は上がりません"), 1);
    EXPECT_EQ(ThrowAndSettle(kFrontLane).type, EndType::Success);
    EXPECT_EQ(ScoreNumber(), 500);
    EXPECT_EQ(manager->Difficulty(), 1);
    EXPECT_EQ(manager->BonusScore(), 0);
}

TEST_F(MainGameFlowTest, TheDifficultyRisesOneLevelPerSuccessEvenPastTwoThresholdsAndAppliesItsStageAction) {
    // Needs are listed from level 2 and bonuses from level 1: level 2 needs 100 and level 3 needs
    // 200, while levels 1, 2 and 3 pay 0, 5 and 10.
    Tables tables = With(StillPrizesOf(250), "Data/GameStageLevelMaster", Levels({100, 200}, {0, 5, 10}));
    tables["Data/GameStageActionMaster_2"] = StageAction(100, false);
    Boot(tables);
    EXPECT_EQ(manager->Difficulty(), 1);
    EXPECT_EQ(manager->NextNeedScore(), 100);

    ThrowAndSettle(kFrontLane);
    EXPECT_EQ(ScoreNumber(), 250);
    EXPECT_EQ(manager->Difficulty(), 2) << "one level, though 250 passes the needs of levels 2 and 3";
    EXPECT_EQ(manager->NextNeedScore(), 200);
    EXPECT_EQ(manager->BonusScore(), 5);
    const auto& prizes = manager->laneManager->Prizes();
    EXPECT_TRUE(std::all_of(prizes.begin(), prizes.end(), [](const auto& prize) {
        return prize->PendulumSequence() && prize->PendulumSequence()->IsPlaying();
    })) << "level 2 sets every prize swinging";
    // StageAction sets a move speed of 0, so here the flag tells that the action was started, not
    // that the prizes slide.
    EXPECT_TRUE(std::all_of(prizes.begin(), prizes.end(), [](const auto& prize) { return prize->IsMoveStart(); }));

    // A throw is paid with the bonus of the level it was made at, and the rise comes afterwards:
    // 250 + 250 + 5 = 505 at level 2, then 505 + 250 + 10 = 765 at level 3.
    ThrowAndSettle(kMiddleLane);
    EXPECT_EQ(ScoreNumber(), 505);
    EXPECT_EQ(manager->Difficulty(), 3);
    EXPECT_EQ(manager->NextNeedScore(), Data::Master::GameStageLevelMaster::UnreachableNeedScore);
    EXPECT_EQ(manager->BonusScore(), 10);

    ThrowAndSettle(kBackLane);
    EXPECT_EQ(ScoreNumber(), 765);
    EXPECT_EQ(manager->Difficulty(), 3);
}

TEST_F(MainGameFlowTest, TheFallingRingIsDrawnBehindThePrizesOfTheLaneItFallsOnto) {
    Boot(StillPrizesOf(10));
    struct DrawCase {
        Throw aim;
        int expectedOrder;
    };
    // The order falls by 2 from one lane to the next, as the prizes' own orders do. The short
    // throw passes no lane's prizes and reports 7, the highest of the four.
    const DrawCase kCases[] = {{kFrontLane, 5}, {kMiddleLane, 3}, {kBackLane, 1}, {kFallShort, 7}};
    for (const DrawCase& c : kCases) {
        const Outcome outcome = ThrowAndSettle(c.aim);
        // This order was recorded by the fixture's OnThrowEnd wrapper before it called the
        // controller's handler. Once ThrowAndSettle has returned, the ring is reset and the live
        // value would tell nothing about the fall.
        EXPECT_EQ(outcome.frontHalfOrder, c.expectedOrder) << c.aim.upPixels << " px";
        EXPECT_EQ(GetRing().spRingTop->SortingOrder(), MainGame::Ring::RingTopDefaultSortOrder) << "and back once reset";
    }
    EXPECT_EQ(ScoreNumber(), 30) << "the centre prize of every lane";
}

// Once the ring has risen over a shelf's top it may come down around that
// shelf's prizes: from then on, on every frame of the throw, its far half is
// drawn behind them, and while it falls in front of those of the shelf behind.
TEST_F(MainGameFlowTest, TheRingsFarHalfIsNeverDrawnInFrontOfThePrizesOfTheShelfItLandsOn) {
    Boot(StillPrizesOf(10));
    struct ShelfCase {
        Throw aim;
        int lane;
    };
    const ShelfCase kCases[] = {{kFrontLane, 0}, {kMiddleLane, 1}, {kBackLane, 2}};
    for (const ShelfCase& c : kCases) {
        const float shelfTop = manager->laneManager->lanes[static_cast<std::size_t>(c.lane)]->TriggerPos().y;
        // Neighbouring shelves lie 2 apart, which leaves exactly one order between them for the
        // ring. For lane 1 the prizes have the default - 2 and those behind them the default - 4,
        // so the falling ring must be at the default - 3.
        const int prizeOrder = MainGame::Prize::DefaultSpriteOrder - 2 * c.lane;
        int overShelfFrames = 0;
        Perform(Swipe(c.aim));
        RunFrames(1);
        // Steps frame by frame instead of using ThrowAndSettle, which would show only the end. The
        // state is tested before the frame runs and read again after it, so the frame that reaches
        // End is checked as well; 400 frames bound a ring that never lands.
        for (int frame = 0; frame < 400 && GetRing().MyState() != MainGame::Ring::State::End; ++frame) {
            RunFrames(1);
            const MainGame::Ring::State state = GetRing().MyState();
            const int order = GetRing().spRingTop->SortingOrder();
            // The upper bound holds while rising as well as falling, whenever the ring's reach
            // point is above the shelf. The lower bound below waits for the fall.
            if (GetRing().reachPoint->GetTransform().Position().y > shelfTop) {
                ++overShelfFrames;
                EXPECT_LT(order, prizeOrder) << "lane " << c.lane << ", frame " << frame;
            }
            if (state == MainGame::Ring::State::Fall || state == MainGame::Ring::State::End) {
                EXPECT_GT(order, prizeOrder - 2) << "lane " << c.lane << ", frame " << frame;
            }
        }
        // Without a frame above the shelf the check inside the loop would never have run and the
        // test would pass empty.
        EXPECT_GT(overShelfFrames, 0) << "lane " << c.lane;
        // The next swipe needs a waiting ring, so the throw has to settle first.
        RunUntil([&] { return IsRingSettled(); }, 200);
    }
    EXPECT_EQ(ScoreNumber(), 30) << "the centre prize of every lane";
}

TEST_F(MainGameFlowTest, TheBestScoreEffectPlaysOnceWhenThePlayFirstPassesTheStoredHighScore) {
    // A best of 60 lies between the first score, 50, and the second, 100, so the second catch is
    // the one that passes it.
    Boot(StillPrizesOf(50), [] {
        PlayerDataManager::Instance().UpdateHighScore(60);
        PlayerDataManager::Instance().Save();
        PlayerDataManager::ResetForTest();  // as the next run finds the store
    });
    BestScoreEffect& effect = *manager->bestScoreEffect;
    ThrowAndSettle(kFrontLane);
    EXPECT_EQ(ScoreNumber(), 50);
    EXPECT_FALSE(manager->IsPlayedBestScoreEffect());
    EXPECT_FALSE(effect.crackerLeft->IsPlaying());

    ThrowAndSettle(kMiddleLane);
    EXPECT_EQ(ScoreNumber(), 100);
    EXPECT_TRUE(manager->IsPlayedBestScoreEffect());
    EXPECT_TRUE(effect.crackerLeft->IsPlaying() && effect.crackerRight->IsPlaying());
    // Lets the crackers run out, so that a second start on the next catch would be seen.
    RunFrames(180);
    EXPECT_FALSE(effect.crackerLeft->IsPlaying());

    ThrowAndSettle(kBackLane);
    EXPECT_EQ(ScoreNumber(), 150);
    EXPECT_FALSE(effect.crackerLeft->IsPlaying()) << "it plays once a scene";
    EXPECT_EQ(PlayerDataManager::Instance().HighScore(), 60) << "the stored best changes only at the end of a play";
}

// Equalling the stored best is no new best: the effect waits for a score above it.
TEST_F(MainGameFlowTest, AScoreEqualToTheStoredBestPlaysNoBestScoreEffect) {
    // The best equals two prizes of 50; the third brings 150 and is the first score above it.
    Boot(StillPrizesOf(50), [] {
        PlayerDataManager::Instance().UpdateHighScore(100);
        PlayerDataManager::Instance().Save();
        PlayerDataManager::ResetForTest();
    });
    ThrowAndSettle(kFrontLane);
    ThrowAndSettle(kMiddleLane);
    EXPECT_EQ(ScoreNumber(), 100);
    EXPECT_FALSE(manager->IsPlayedBestScoreEffect());
    EXPECT_FALSE(manager->bestScoreEffect->crackerLeft->IsPlaying());
    ThrowAndSettle(kBackLane);
    EXPECT_TRUE(manager->IsPlayedBestScoreEffect());
}

TEST_F(MainGameFlowTest, EnteringTheGameCountsThePlayGrantsPlayCountSkinsAndSavesBeforeAnyThrow) {
    // One play is already on the stored record, so entering the game makes it the second, the one
    // that grants skin 2002. No throw follows: what the store holds was saved on entry.
    Boot({}, [] {
        PlayerDataManager::Instance().ProgressTotalPlayCount();
        PlayerDataManager::Instance().Save();
        PlayerDataManager::ResetForTest();
    });
    const nlohmann::json stored = StoredRecord();
    EXPECT_EQ(stored["totalPlayCount"], 2);
    const auto& newSkins = stored["newSkinIds"];
    EXPECT_NE(std::find(newSkins.begin(), newSkins.end(), 2002), newSkins.end()) << "the skin of the second play";
    const auto& prizes = manager->laneManager->Prizes();
    EXPECT_EQ(prizes.size(), 15u);
    EXPECT_TRUE(std::none_of(prizes.begin(), prizes.end(), [](const auto& prize) { return prize->IsMoveStart(); }))
        << "level 1's stage action is only kept: the prizes stand still";
}

TEST_F(MainGameFlowTest, TheStateDumpReportsTheControllerByName) {
    Boot(With(StillPrizesOf(40), "Data/GameStageLevelMaster", Levels({}, {5})));
    ThrowAndSettle(kFrontLane);
    ThrowAndSettle(kFallShort);
    nlohmann::ordered_json state;
    manager->WriteState(state);
    EXPECT_STREQ(manager->StateName(), "MainGameManager");

    // Each throw as the finger made it, how it ended and what it paid.
    const nlohmann::ordered_json throws = state["Throws"];
    // Taken out after being copied, so that the remaining fields can be compared as one object.
    state.erase("Throws");
    ASSERT_EQ(throws.size(), 2u);
    const nlohmann::ordered_json& caught = throws[0];
    // Turns the ring's world height into screen pixels: 100 pixels to a unit, height 0 at pixel
    // 960, y growing downwards. A height of -5 would give 960 + 500 = 1460, and an upward swipe
    // ends at a smaller y.
    const float ringY = 960 - FieldLayout::RingSpawnY * 100;
    EXPECT_EQ(caught["Swipe"]["Start"], nlohmann::ordered_json::array({540, ringY}));
    EXPECT_EQ(caught["Swipe"]["End"], nlohmann::ordered_json::array({540, ringY - kFrontLane.upPixels}));
    EXPECT_EQ(caught["Swipe"]["Frames"], kFrontLane.frames + 1) << "the press frame counts";
    EXPECT_GT(caught["Top"][1].get<float>(), FieldLayout::LaneTopY[0]);
    EXPECT_EQ(caught["Lane"], 0);
    EXPECT_EQ(caught["Outcome"], "Success");
    EXPECT_EQ(caught["Prize"]["Kind"], "Normal");
    EXPECT_EQ(caught["Prize"]["Score"], 40);
    EXPECT_EQ(caught["BonusScore"], 5);
    EXPECT_EQ(caught["Points"], 45);
    const nlohmann::ordered_json& missed = throws[1];
    EXPECT_NE(missed["Outcome"], "Success");
    EXPECT_TRUE(missed["Prize"].is_null());
    EXPECT_EQ(missed["Points"], 0);
    // An ordered_json keeps its keys in insertion order and compares them in that order, so this
    // list must follow the order in which WriteState writes. The catch gave 40 + 5 = 45 points and
    // 45 / 10 = 4 coins, the miss after it took one of four lives, and 1000000 is a need above the
    // score cap of 999999.
    const nlohmann::ordered_json expected = {
        {"Difficulty", 1},         {"NextNeedScore", 1000000},
        {"BonusScore", 5},         {"EarnedCoin", 4},
        {"IsGameEnd", false},
        {"IsPlayedBestScoreEffect", true}, {"Score", 45},
        {"RemainNum", 3},          {"RingState", "Wait"}};
    EXPECT_EQ(state, expected);
}

// The rise is answered at once: the banner is on the screen in the frame
// after the settle that raised the level, and gone again a moment later.
TEST_F(MainGameFlowTest, ALevelRiseShowsItsBannerInTheNextFrame) {
    // Level 2 needs 10 points, the worth of one prize, so the first catch raises the level.
    Boot(With(With(StillField(), "Data/PrizeMaster_2001", OnlyPrizesOf(10)), "Data/GameStageLevelMaster",
              Levels({10}, {})));
    const std::optional<GameTest::PixelBox> strip = ScreenBoxOf("LevelBanner");
    ASSERT_TRUE(strip.has_value());
    auto isCaptionYellow = [](GameTest::Pixel p) { return p.r > 220 && p.g > 180 && p.b < 110; };
    auto isDimmed = [](GameTest::Pixel p) { return p.r + p.g + p.b < 200; };
    // The field may have yellow or dark pixels of its own inside the strip, so only the growth
    // over this frame is judged.
    const GameTest::ScreenCapture before = CaptureFrame();
    const int yellowBefore = before.Count(*strip, isCaptionYellow);
    const int darkBefore = before.Count(*strip, isDimmed);

    ASSERT_EQ(ThrowAndSettle(kFrontLane).type, EndType::Success);
    ASSERT_EQ(manager->Difficulty(), 2);
    const GameTest::ScreenCapture after = CaptureFrame();
    EXPECT_GT(after.Count(*strip, isCaptionYellow), yellowBefore + 3000) << "the caption is there";
    // Dark pixels must grow by more than fifty full screen rows, which the caption's letters alone
    // should not account for.
    EXPECT_GT(after.Count(*strip, isDimmed), darkBefore + after.Width() * 50) << "on its strip across the screen";
    EXPECT_EQ(manager->levelBanner->levelLabel->Text(), "LEVEL 2");

    Seconds(2);
    EXPECT_FALSE(manager->levelBanner->IsShown());
}

// A press that the open option menu takes (its panel, or the screen around it
// that closes it) is the menu's: it never aims the ring, which would fly out
// of sight behind the panel.
TEST_F(MainGameFlowTest, APressTheOpenOptionMenuTakesNeverStartsAnAim) {
    Boot(StillPrizesOf(40));
    struct Case { const char* where; const char* swipe; };
    // Start point, end point and frames. Both swipes go upwards, by 400 and 210 pixels, as a throw
    // would.
    const Case kCases[] = {{"on the panel", "swipe 540 960 540 560 6"}, {"over the ring", "swipe 540 1510 540 1300 6"}};
    for (const Case& c : kCases) {
        // A swipe may or may not have closed the menu, and btnMenu toggles it, so it is tapped
        // only when the menu is not open.
        if (!IsReachable("btnAudio")) Tap("btnMenu");
        ASSERT_TRUE(WaitReachable("btnAudio")) << "the menu opens";
        Perform(c.swipe);
        RunFrames(20);
        EXPECT_EQ(GetRing().MyState(), State::Wait) << c.where;
        RunFrames(60);
    }
    if (IsReachable("btnAudio")) TapAt({540, 1800});  // beside the panel: closes the menu
    RunUntil([&] { return !IsReachable("btnAudio"); }, 120);
    // Shows that the ring was still able to throw, so the Wait seen above was not that of a ring
    // gone dead.
    EXPECT_EQ(ThrowAndSettle(kFrontLane).type, EndType::Success) << "once closed, the ring throws again";
}

}  // namespace
