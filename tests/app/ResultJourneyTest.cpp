#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/PrefStore.h"
#include "game/scenes/FieldLayout.h"

namespace fs = std::filesystem;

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
std::string ThrowAtEveryLane() { return Swipe(60, 300, 6) + Swipe(150, 600, 12) + Swipe(150, 1000, 6); }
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

// Three runs of the built game over the same stored record, each stopped at
// a later point of one journey: a headless run with a seed is deterministic.
class ResultJourneyTest : public ::testing::Test {
protected:
    ResultJourneyTest()
        : directory_(fs::temp_directory_path() / ("ringtoss-result-journey-" + std::to_string(::getpid()))) {
        fs::remove_all(directory_);
    }
    ~ResultJourneyTest() override {
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    fs::path DataDirectory(const std::string& name) const { return directory_ / name / "data"; }

    // A returning player whose login bonus of the day is already taken, so the title shows nothing over it.
    void StoreRecord(const std::string& name) {
        fs::create_directories(DataDirectory(name));
        Engine::PrefStore store(DataDirectory(name));
        const nlohmann::json record = {{"isFirstPlayFinished", true}, {"lastLoginTime", 20260101},
                                       {"loginBonusCount", 1}};
        ASSERT_TRUE(store.SetString("PlayerData", record.dump()));
    }

    // Runs the game from the stored record through `script`; its state file.
    nlohmann::json Run(const std::string& name, const std::string& script) {
        StoreRecord(name);
        const fs::path folder = directory_ / name;
        std::ofstream(folder / "input.txt") << script << "+10 quit\n";
        const std::string command = std::string("'") + RINGTOSS_BINARY + "' --headless --seed 7 --data-dir '" +
                                    DataDirectory(name).string() + "' --clock '2026-01-01 09:00:00' --input '" +
                                    (folder / "input.txt").string() + "' --state '" + (folder / "state.json").string() +
                                    "' > '" + (folder / "log.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << Log(name);
        std::ifstream in(folder / "state.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    // The terminal of a run.
    std::string Log(const std::string& name) const {
        std::ifstream in(directory_ / name / "log.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The log file in a run's data directory, where the flow's markers go.
    std::string GameLog(const std::string& name) const {
        std::ifstream in(DataDirectory(name) / "ringtoss.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    nlohmann::json StoredRecord(const std::string& name) {
        Engine::PrefStore store(DataDirectory(name));
        return nlohmann::json::parse(store.GetString("PlayerData"), nullptr, false);
    }

private:
    fs::path directory_;
};

TEST_F(ResultJourneyTest, APlayEndsInAContinueAndASecondEndThenRetiresToTheTitle) {
    const nlohmann::json first = Run("first", kToTheFirstWindow);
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

    const nlohmann::json final = Run("final", kToTheFinalWindow);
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
    EXPECT_NE(GameLog("final").find("[WARN] Continue"), std::string::npos);

    const nlohmann::json title = Run("title", kToTheTitle);
    ASSERT_TRUE(title.is_object());
    EXPECT_TRUE(title["errors"].empty()) << title["errors"];
    EXPECT_EQ(title["scene"], "Title");
    EXPECT_FALSE(title.contains("Result")) << "the main game's window went with its scene";
    EXPECT_NE(GameLog("title").find("[WARN] Retire"), std::string::npos);
    const nlohmann::json stored = StoredRecord("title");
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["highScore"], score);
    EXPECT_EQ(stored["totalScore"], 2 * score);
    EXPECT_GT(stored["coin"], 0);
    EXPECT_EQ(stored["coin"], first["player"]["coin"]) << "the throws' coins; the continue pays none";
}

}  // namespace
