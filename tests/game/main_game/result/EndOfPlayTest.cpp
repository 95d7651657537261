#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/UiQuery.h"
#include "game/main_game/BestScoreEffect.h"
#include "game/main_game/Result.h"
#include "game/main_game/flow/MainGameFixture.h"
#include "game/services/AdManager.h"
#include "game/services/FakeAdSdk.h"
#include "game/shell/Score.h"
#include "sdk/ads/AdEvents.h"

namespace {

using namespace FlowTest;
using EndType = MainGame::Ring::ThrowEndType;

// The real main game over standing prizes of one value, with an ad SDK whose
// rewarded video the test loads and ends itself.
class EndOfPlayTest : public MainGameFixture {
protected:
    static Tables StillPrizesOf(int points, const std::string& levels) {
        Tables tables = StillField();
        tables["Data/PrizeMaster_2001"] = OnlyPrizesOf(points);
        tables["Data/GameStageLevelMaster"] = levels;
        return tables;
    }
    // A returning player's stored record, as the next run finds it.
    static std::function<void()> StoredPlayer(int highScore, int totalScore, const std::vector<int>& owned = {}) {
        return [=] {
            PlayerDataManager& player = PlayerDataManager::Instance();
            player.UpdateHighScore(highScore);
            player.UpdateTotalScore(totalScore);
            for (int id : owned) {
                player.MergeNewSkinIds({id});
                player.TransferSkinId(id);
            }
            player.Save();
            PlayerDataManager::ResetForTest();
        };
    }

    MainGame::Result& Window() const { return *manager->result; }
    std::vector<MainGame::Prize*> Field() const {
        std::vector<MainGame::Prize*> prizes;
        for (const auto& prize : manager->laneManager->Prizes()) prizes.push_back(prize.Get());
        return prizes;
    }
    static nlohmann::json StoredRecord() { return nlohmann::json::parse(Engine::Prefs::GetString("PlayerData")); }
    static void LoadVideo() { AdManager::Instance()->onAdEventReceived(Sdk::AdEvents::RewardedVideoLoaded); }

    // Misses until the play ends, then the frame in which the controller opens the window.
    void MissUntilTheEnd() {
        for (int miss = 0; miss < 5; ++miss) {
            EXPECT_FALSE(manager->IsGameEnd()) << "ended after " << miss << " misses";
            ThrowAndSettle(kFallShort);
        }
        EXPECT_TRUE(manager->IsGameEnd());
        RunFrames(1);
    }
    // Pressed and released a frame apart at the centre of the named UI object.
    void Tap(const std::string& name) {
        const std::optional<Engine::Vector2> at = Engine::UiQuery::FindTapTarget(name);
        ASSERT_TRUE(at.has_value()) << "no UI object named " << name;
        const std::string point = std::to_string(at->x) + " " + std::to_string(at->y);
        Perform("press " + point + "\n+1 release " + point);
        RunFrames(3);
    }
    // The continue video, closed before its end.
    void ContinueByVideo() {
        Tap("btnContinue");
        ASSERT_EQ(sdk_.Count("ShowRewardedVideo"), 1);
        AdManager::Instance()->onAdEventReceived(Sdk::AdEvents::RewardedVideoClosedEarly);
        AdManager::Instance()->onAdEventReceived(Sdk::AdEvents::RewardedVideoHidden);
    }
    // The controller has left for the title once the fade change has run.
    void ExpectRetireToTheTitle() {
        Engine::LogCapture log;
        ASSERT_TRUE(WaitReachable("btnRetire", 60)) << "the retire button takes taps after a moment";
        Tap("btnRetire");
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Retire"), 1);
        EXPECT_TRUE(Window().IsOpen()) << "the window stays while the scene changes";
        RunUntil([] { return Engine::FindObjectOfType<MainGame::MainGameManager>() == nullptr; }, 120);
        RunFrames(2);
        ASSERT_NE(Engine::Runtime::Current()->ActiveScene(), nullptr);
        EXPECT_EQ(Engine::Runtime::Current()->ActiveScene()->Name(), "Title");
    }

    // Sampled from the capture: the bounds of a label's fill colour in its box,
    // as wide over high as its digits make it.
    static float InkAspect(const GameTest::ScreenCapture& frame, const std::string& label,
                           const std::function<bool(GameTest::Pixel)>& isFill) {
        const std::optional<GameTest::PixelBox> box = ScreenBoxOf(label);
        EXPECT_TRUE(box.has_value()) << "no " << label << " on the screen";
        if (!box) return 0;
        const std::optional<GameTest::PixelBox> ink = frame.BoundsOf(*box, isFill);
        EXPECT_TRUE(ink.has_value()) << label << " shows nothing";
        return ink ? static_cast<float>(ink->Width()) / static_cast<float>(ink->Height()) : 0;
    }

private:
    ServicesTest::FakeAdSdk sdk_;
};

TEST_F(EndOfPlayTest, AContinueKeepsThePlayWithFourLivesAndTheSecondEndOffersNoContinue) {
    Tables tables = StillPrizesOf(100, Levels({100}, {}));
    tables["Data/GameStageActionMaster_2"] = StageAction(100, false);  // level 2 sets every prize swinging
    Boot(tables, StoredPlayer(0, 1000));
    LoadVideo();
    ASSERT_EQ(ThrowAndSettle(kFrontLane).type, EndType::Success);
    ASSERT_EQ(manager->Difficulty(), 2);
    const std::vector<MainGame::Prize*> field = Field();

    MissUntilTheEnd();
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_TRUE(Window().IsContinueShown());
    EXPECT_EQ(StoredRecord()["totalScore"], 1100);
    EXPECT_EQ(StoredRecord()["highScore"], 100);

    Engine::LogCapture log;
    ContinueByVideo();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Continue"), 1);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_FALSE(manager->IsGameEnd());
    EXPECT_EQ(RemainNum(), 4);
    EXPECT_EQ(GetRing().MyState(), MainGame::Ring::State::Wait);
    EXPECT_EQ(ScoreNumber(), 100);
    EXPECT_EQ(manager->Difficulty(), 2);
    EXPECT_EQ(Field(), field) << "the same prize field";
    for (MainGame::Prize* prize : field)
        EXPECT_TRUE(prize->PendulumSequence() && prize->PendulumSequence()->IsPlaying()) << "and still swinging";

    ASSERT_EQ(ThrowAndSettle(kMiddleLane).type, EndType::Success);
    EXPECT_EQ(ScoreNumber(), 200);
    MissUntilTheEnd();
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_FALSE(Window().IsContinueShown()) << "one continue per play";
    EXPECT_TRUE(Window().IsRetireShown());
    EXPECT_TRUE(Window().IsRewardShown());
    EXPECT_EQ(Window().score->Number(), 200);
    const nlohmann::json stored = StoredRecord();
    EXPECT_EQ(stored["totalScore"], 1000 + 100 + 200) << "the second end passes the whole score again";
    EXPECT_EQ(stored["highScore"], 200);
    EXPECT_EQ(stored["totalPlayCount"], 1) << "a continue is not another play";

    ExpectRetireToTheTitle();
}

TEST_F(EndOfPlayTest, TheBestScoreEffectDoesNotPlayAgainAfterAContinue) {
    Boot(StillPrizesOf(100, Levels({}, {})), StoredPlayer(50, 0));
    LoadVideo();
    BestScoreEffect& effect = *manager->bestScoreEffect;
    ThrowAndSettle(kFrontLane);
    ASSERT_TRUE(manager->IsPlayedBestScoreEffect());
    MissUntilTheEnd();
    ContinueByVideo();
    RunFrames(180);  // the first confetti is over
    ASSERT_FALSE(effect.crackerLeft->IsPlaying());

    ThrowAndSettle(kMiddleLane);
    EXPECT_EQ(ScoreNumber(), 200) << "past the best of 100 recorded at the first end";
    EXPECT_FALSE(effect.crackerLeft->IsPlaying());
    EXPECT_FALSE(effect.crackerRight->IsPlaying());
    EXPECT_EQ(effect.bestLabel->Alpha(), 0);
}

TEST_F(EndOfPlayTest, TheOptionMenuLeadsHomeToTheTitle) {
    Boot(StillPrizesOf(100, Levels({}, {})));
    Tap("btnMenu");
    RunFrames(10);  // the panel takes clicks once it has faded in
    Tap("btnHome");
    RunUntil([] { return Engine::FindObjectOfType<MainGame::MainGameManager>() == nullptr; }, 120);
    RunFrames(2);
    EXPECT_EQ(Engine::Runtime::Current()->ActiveScene()->Name(), "Title");
}

// A play below the best: the window's large number is the play's, with the
// best and the coins earned beside it.
TEST_F(EndOfPlayTest, TheWindowShowsThePlaysScoreTheBestAndTheCoinsAsTheirOwnNumbers) {
    Boot(StillPrizesOf(100, Levels({}, {})), StoredPlayer(99999, 0));
    ThrowAndSettle(kFrontLane);
    MissUntilTheEnd();
    Seconds(Score::CountSeconds);
    EXPECT_EQ(Window().playScore->Number(), 100);
    EXPECT_EQ(Window().score->Number(), 99999);
    EXPECT_EQ(Window().earnedCoin->Number(), 10);

    const GameTest::ScreenCapture frame = CaptureFrame();
    ASSERT_TRUE(frame.IsValid());
    auto isYellow = [](GameTest::Pixel p) { return p.r > 220 && p.g > 180 && p.b < 110; };
    auto isBlue = [](GameTest::Pixel p) { return p.r < 110 && p.g > 130 && p.g < 200 && p.b > 200; };
    const float play = InkAspect(frame, "PlayScoreLabel", isYellow);  // "100"
    const float best = InkAspect(frame, "BestScoreLabel", isBlue);    // "99999"
    EXPECT_GT(play, 1.2f);
    EXPECT_GT(best, play * 1.4f) << "five digits against three";
    EXPECT_GT(InkAspect(frame, "EarnedCoinLabel", isYellow), 0.8f);  // "10"
}

struct ShownNumberCase {
    int storedBest;
    int storedTotal;
    std::vector<int> owned;
    int shown;
    std::vector<int> newSkins;
};

class ShownNumberTest : public EndOfPlayTest, public ::testing::WithParamInterface<ShownNumberCase> {};

// With no video loaded the window goes straight to the retire choice.
TEST_P(ShownNumberTest, TheWindowShowsTheStoredHighScoreAndTheEndGrantsTheScoreSkins) {
    const ShownNumberCase c = GetParam();
    Boot(StillPrizesOf(300, Levels({}, {})), StoredPlayer(c.storedBest, c.storedTotal, c.owned));
    ThrowAndSettle(kFrontLane);
    MissUntilTheEnd();
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_EQ(Window().score->Number(), c.shown);
    EXPECT_EQ(Window().score->textMesh->Text(), std::to_string(c.shown));
    EXPECT_FALSE(Window().IsContinueShown());
    EXPECT_TRUE(Window().IsRetireShown());
    EXPECT_EQ(StoredRecord()["newSkinIds"].get<std::vector<int>>(), c.newSkins);

    ExpectRetireToTheTitle();
}

// Skin 7 needs a best of 300, 2006 a best of 500 and 2005 a total of 500;
// the high score's skins are merged before the total score's.
INSTANTIATE_TEST_SUITE_P(
    StoredBests, ShownNumberTest,
    ::testing::Values(ShownNumberCase{200, 300, {}, 300, {7, 2005}},
                      ShownNumberCase{500, 0, {7, 2006}, 500, {}}));

}  // namespace
