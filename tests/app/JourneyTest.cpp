#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"

namespace fs = std::filesystem;

// Whole journeys through the built game, headless, driven by the input
// scripts of tests/app/journeys as a person's taps and swipes, each run of
// the app a start and its state file what it left. Runs of one test share a
// data directory, so a later run is a restart of the app.
namespace {

using Json = nlohmann::json;

fs::path Journey(const std::string& name) {
    return fs::path(RINGTOSS_SOURCE_DIR) / "tests" / "app" / "journeys" / (name + ".txt");
}

bool Contains(const Json& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool StartsWith(const Json& text, const std::string& start) {
    return text.is_string() && text.get<std::string>().rfind(start, 0) == 0;
}

// "HH:MM:SS" of a countdown label, in seconds; -1 for anything else.
int CountdownSeconds(const Json& text) {
    int hours = 0, minutes = 0, seconds = 0;
    if (!text.is_string() || std::sscanf(text.get<std::string>().c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3)
        return -1;
    return hours * 3600 + minutes * 60 + seconds;
}

class JourneyTest : public ::testing::Test {
protected:
    JourneyTest()
        : directory_(fs::temp_directory_path() /
                     ("ringtoss-journey-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(directory_);
        fs::create_directories(DataDirectory());
    }
    ~JourneyTest() override {
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    fs::path DataDirectory() const { return directory_ / "data"; }

    // A record as an earlier version of the player left it.
    void StoreRecord(const Json& record) {
        Engine::PrefStore store(DataDirectory());
        ASSERT_TRUE(store.SetString("PlayerData", record.dump()));
    }

    // One start of the game at `clock` with a journey's script; its state file.
    Json Run(const std::string& journey, const std::string& clock, const std::string& extra = "") {
        const std::string name = std::to_string(++runs_) + "-" + journey;
        const fs::path state = directory_ / (name + ".json");
        lastLog_ = directory_ / (name + ".log");
        const std::string command = std::string("'") + RINGTOSS_BINARY + "' --headless --seed 5 --assets '" +
                                    RINGTOSS_ASSETS_DIR + "' --data-dir '" + DataDirectory().string() +
                                    "' --clock '" + clock + "' --input '" + Journey(journey).string() +
                                    "' --state '" + state.string() + "' " + extra + " > '" + lastLog_.string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << LastLog();
        std::ifstream in(state);
        Json result = Json::parse(in, nullptr, false);
        EXPECT_FALSE(result.is_discarded()) << "no state file from " << command;
        if (!result.is_discarded()) {
            EXPECT_TRUE(result["errors"].empty()) << result["errors"];
        }
        return result;
    }

    // The log file in the data directory, where the flow's markers go.
    std::string GameLog() const {
        std::ifstream in(DataDirectory() / "ringtoss.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string LastLog() const {
        std::ifstream in(lastLog_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path directory_;
    fs::path lastLog_;
    int runs_ = 0;
};

// A player who finished the tutorial on the day before.
Json ReturningPlayer() {
    return {{"isFirstPlayFinished", true}, {"isActiveAudio", true}, {"isActiveVibrate", true},
            {"loginBonusCount", 2},        {"lastLoginTime", 20260301}};
}

TEST_F(JourneyTest, TheFirstStartGoesThroughTheTutorialToTheTitleAndTheNextStartStraightToTheTitle) {
    const Json first = Run("tutorial", "2026-03-01 10:00:00");
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["scene"], "Title");
    const Json& player = first["player"];
    EXPECT_EQ(player["isFirstPlayFinished"], true);
    // The tutorial switched sound and vibration on, and leaving it saved them.
    EXPECT_EQ(player["isActiveAudio"], true);
    EXPECT_EQ(player["isActiveVibrate"], true);
    EXPECT_EQ(player["loginBonusCount"], 1);
    EXPECT_EQ(player["coin"], 20);
    EXPECT_EQ(player["totalPlayCount"], 0);  // the tutorial is no play
    EXPECT_EQ(first["TitleManager"]["IsLoginBonusOpen"], false);

    const Json restarted = Run("look-at-title", "2026-03-01 11:00:00");
    ASSERT_FALSE(restarted.is_discarded());
    EXPECT_EQ(restarted["scene"], "Title");
    EXPECT_EQ(restarted["player"], player);
    EXPECT_EQ(restarted["TitleManager"]["IsLoginBonusOpen"], false);  // the day's bonus is taken
}

TEST_F(JourneyTest, ADaysLoginBonusAndThePresentAreTakenOnceAndKeptAcrossARestart) {
    Json record = ReturningPlayer();
    record["coin"] = 5;
    StoreRecord(record);

    const Json day = Run("login-bonus-present", "2026-03-02 09:00:00");
    ASSERT_FALSE(day.is_discarded());
    const Json& player = day["player"];
    EXPECT_EQ(player["loginBonusCount"], 3);
    EXPECT_EQ(player["lastLoginTime"], 20260302);
    EXPECT_EQ(player["coin"], 5 + 40 + 50);  // the third day's bonus and the present
    // The skins of two and three login days, neither owned before.
    EXPECT_EQ(player["newSkinIds"], Json::array({8, 1007}));
    EXPECT_TRUE(StartsWith(player["lastPresentReceivedTime"], "2026/03/02 09:00:")) << player["lastPresentReceivedTime"];
    EXPECT_EQ(day["TitleManager"]["IsLoginBonusOpen"], false);
    EXPECT_EQ(day["TitleManager"]["IsPresentReceivable"], false);
    // The next present is six hours away; the stored time has whole seconds.
    EXPECT_NEAR(CountdownSeconds(day["TitleManager"]["PresentCountdownText"]), 6 * 3600, 5) << day["TitleManager"];

    const Json later = Run("look-at-title", "2026-03-02 11:00:00");
    ASSERT_FALSE(later.is_discarded());
    EXPECT_EQ(later["player"]["coin"], 5 + 40 + 50);
    EXPECT_EQ(later["player"]["loginBonusCount"], 3);
    EXPECT_EQ(later["TitleManager"]["IsLoginBonusOpen"], false);
    EXPECT_EQ(later["TitleManager"]["IsPresentReceivable"], false);
    EXPECT_NEAR(CountdownSeconds(later["TitleManager"]["PresentCountdownText"]), 4 * 3600, 5) << later["TitleManager"];
    EXPECT_EQ(later["TitleManager"]["IsNewIconShown"], true);
}

TEST_F(JourneyTest, APlayRunsToItsEndContinuesOnceAndRetiresToTheTitle) {
    Json record = ReturningPlayer();
    record["lastLoginTime"] = 20260302;
    StoreRecord(record);

    const Json played = Run("play-continue-retire", "2026-03-02 12:00:00", "--ad-seconds 1");
    ASSERT_FALSE(played.is_discarded());
    EXPECT_EQ(played["scene"], "Title");
    const Json& player = played["player"];
    EXPECT_EQ(player["totalPlayCount"], 1);  // the continue is the same play
    const int score = player["highScore"];
    EXPECT_GE(score, 10);
    // Both ends of the play recorded its whole score.
    EXPECT_EQ(player["totalScore"], 2 * score);
    EXPECT_EQ(player["coin"], score / 10);
    const std::string log = GameLog();
    EXPECT_NE(log.find("[WARN] Continue"), std::string::npos);
    EXPECT_NE(log.find("[WARN] Retire"), std::string::npos);
    EXPECT_LT(log.find("[WARN] Continue"), log.find("[WARN] Retire"));

    const Json restarted = Run("look-at-title", "2026-03-02 13:00:00");
    ASSERT_FALSE(restarted.is_discarded());
    EXPECT_EQ(restarted["player"]["highScore"], score);
    EXPECT_EQ(restarted["player"]["totalScore"], 2 * score);
    EXPECT_EQ(restarted["player"]["totalPlayCount"], 1);
}

TEST_F(JourneyTest, ASkinBoughtAndEquippedStaysEquippedAfterARestart) {
    Json record = ReturningPlayer();
    record["lastLoginTime"] = 20260302;
    record["coin"] = 150;
    StoreRecord(record);

    const Json bought = Run("skin-purchase-equip", "2026-03-02 12:00:00");
    ASSERT_FALSE(bought.is_discarded());
    EXPECT_EQ(bought["scene"], "Title");
    const Json& player = bought["player"];
    EXPECT_EQ(player["coin"], 50);
    EXPECT_EQ(player["selectRingSkinId"], 4);
    EXPECT_TRUE(Contains(player["acquiredSkinIds"], 4)) << player["acquiredSkinIds"];
    EXPECT_TRUE(player["newSkinIds"].empty());  // equipping made it acquired
    EXPECT_EQ(bought["TitleManager"]["IsNewIconShown"], false);

    const Json restarted = Run("look-at-title", "2026-03-02 18:00:00");
    ASSERT_FALSE(restarted.is_discarded());
    EXPECT_EQ(restarted["player"], player);
}

}  // namespace
