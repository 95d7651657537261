#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "HeadlessSession.h"
#include "engine/storage/PrefStore.h"
#include "game/scenes/FieldLayout.h"

namespace {

// The headless reference screen: 1080 x 1920 pixels over the camera's view,
// origin at the top left.
constexpr float kPixelsPerUnit = 1920 / (2 * FieldLayout::CameraOrthographicSize);
constexpr float kRingX = 540 + FieldLayout::RingSpawnX * kPixelsPerUnit;
constexpr float kRingY = 960 - FieldLayout::RingSpawnY * kPixelsPerUnit;

// An upward swipe from the waiting ring, `frames` frames long, after `after` frames.
std::string Swipe(int after, float upPixels, int frames) {
    return "+" + std::to_string(after) + " swipe " + std::to_string(kRingX) + " " + std::to_string(kRingY) + " " +
           std::to_string(kRingX) + " " + std::to_string(kRingY - upPixels) + " " + std::to_string(frames) + "\n";
}
// Thrown at each lane's centre prize: whichever is a real prize scores.
std::string ThrowAtEveryLane() { return Swipe(60, 190, 6) + Swipe(150, 310, 12) + Swipe(150, 600, 6); }
// Too weak for any lane: the ring drops out of the screen, a miss settled at once.
std::string FiveMisses() {
    std::string misses;
    for (int i = 0; i < 5; ++i) misses += Swipe(150, 100, 12);
    return misses;
}

// From the title, a play that scores, five misses, the first result window.
const std::string kToTheFirstWindow = "wait btnPlay\n+5 tap btnPlay\nwait-scene MainGame\n" + ThrowAtEveryLane() +
                                      FiveMisses() + "wait btnContinue\n";
// The continue video, watched to its end; the play goes on once the menu can be reached again.
const std::string kToTheFinalWindow =
    kToTheFirstWindow + "+5 tap btnContinue\nwait btnMenu\n" + FiveMisses() + "wait btnRetire\n";
const std::string kToTheTitle = kToTheFinalWindow + "+5 tap btnRetire\nwait-scene Title\n";

// Three runs of the game, each over the same stored record in a data
// directory of its own, each stopped at a later point of one journey: a
// headless run with a seed is deterministic.
class ResultJourneyTest : public ::testing::Test {
protected:
    std::filesystem::path DataDirectory(const std::string& name) const { return folder_ / name; }

    // Runs the game from the stored record through `script`.
    AppTest::SessionResult Run(const std::string& name, const std::string& script) {
        StoreRecord(name);
        AppTest::SessionResult run =
            AppTest::RunSession({"--seed", "7", "--data-dir", DataDirectory(name).string(), "--clock",
                                 "2026-01-01 09:00:00"},
                                script + "+10 quit\n");
        EXPECT_EQ(run.exitCode, 0) << run.LogText();
        return run;
    }
    nlohmann::json StoredRecord(const std::string& name) {
        Engine::PrefStore store(DataDirectory(name));
        return nlohmann::json::parse(store.GetString("PlayerData"), nullptr, false);
    }

private:
    // A returning player whose login bonus of the day is already taken, so the title shows nothing over it.
    void StoreRecord(const std::string& name) {
        std::filesystem::create_directories(DataDirectory(name));
        Engine::PrefStore store(DataDirectory(name));
        const nlohmann::json record = {{"isFirstPlayFinished", true}, {"lastLoginTime", 20260101},
                                       {"loginBonusCount", 1}};
        ASSERT_TRUE(store.SetString("PlayerData", record.dump()));
    }

    TestFolders::Folder folder_{"result-journey"};
};

TEST_F(ResultJourneyTest, APlayEndsInAContinueAndASecondEndThenRetiresToTheTitle) {
    const nlohmann::json first = Run("first", kToTheFirstWindow).state;
    ASSERT_TRUE(first.is_object());
    EXPECT_TRUE(first["errors"].empty()) << first["errors"];
    EXPECT_EQ(first["scene"], "MainGame");
    const int score = first["MainGameManager"]["Score"];
    ASSERT_GT(score, 0);
    EXPECT_EQ(first["MainGameManager"]["IsGameEnd"], true);
    EXPECT_EQ(first["MainGameManager"]["RemainNum"], 0);
    const nlohmann::json& firstWindow = first["Result"];
    EXPECT_EQ(firstWindow["IsOpen"], true);
    EXPECT_EQ(firstWindow["IsContinueShown"], true);
    EXPECT_EQ(firstWindow["IsRetireShown"], false) << "no retire under the countdown";
    EXPECT_EQ(firstWindow["Score"], score) << "the new best is the stored high score";
    EXPECT_EQ(first["player"]["highScore"], score);
    EXPECT_EQ(first["player"]["totalScore"], score);
    EXPECT_EQ(first["player"]["totalPlayCount"], 1);

    const AppTest::SessionResult finalRun = Run("final", kToTheFinalWindow);
    const nlohmann::json& final = finalRun.state;
    ASSERT_TRUE(final.is_object());
    EXPECT_TRUE(final["errors"].empty()) << final["errors"];
    EXPECT_EQ(final["MainGameManager"]["Score"], score) << "the score carried on through the continue";
    EXPECT_EQ(final["MainGameManager"]["IsGameEnd"], true);
    const nlohmann::json& finalWindow = final["Result"];
    EXPECT_EQ(finalWindow["IsOpen"], true);
    EXPECT_EQ(finalWindow["IsContinueShown"], false) << "one continue per play";
    EXPECT_EQ(finalWindow["IsRetireShown"], true);
    EXPECT_EQ(finalWindow["IsRewardShown"], true) << "the next video has loaded";
    EXPECT_EQ(finalWindow["IsAdShowing"], false);
    EXPECT_EQ(final["player"]["totalScore"], 2 * score) << "both ends add the whole score";
    EXPECT_EQ(final["player"]["totalPlayCount"], 1) << "a continue is not another play";
    EXPECT_GE(finalRun.FirstLine(Engine::LogLevel::Warning, "Continue"), 0) << finalRun.LogText();

    const AppTest::SessionResult titleRun = Run("title", kToTheTitle);
    const nlohmann::json& title = titleRun.state;
    ASSERT_TRUE(title.is_object());
    EXPECT_TRUE(title["errors"].empty()) << title["errors"];
    EXPECT_EQ(title["scene"], "Title");
    EXPECT_FALSE(title.contains("Result")) << "the main game's window went with its scene";
    EXPECT_GE(titleRun.FirstLine(Engine::LogLevel::Warning, "Retire"), 0) << titleRun.LogText();
    const nlohmann::json stored = StoredRecord("title");
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["highScore"], score);
    EXPECT_EQ(stored["totalScore"], 2 * score);
    EXPECT_GT(stored["coin"], 0);
    EXPECT_EQ(stored["coin"], first["player"]["coin"]) << "the throws' coins; the continue pays none";
}

}  // namespace
