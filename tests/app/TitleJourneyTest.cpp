#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

// Two starts of the built game on two days, with one data directory, each
// left on the title screen long enough for the login bonus to be granted.
class TitleJourneyTest : public ::testing::Test {
protected:
    TitleJourneyTest()
        : directory_(fs::temp_directory_path() / ("ringtoss-title-journey-" + std::to_string(::getpid()))) {
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    ~TitleJourneyTest() override {
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    // Runs the game headless at `clock` and returns its state file.
    nlohmann::json RunDay(const std::string& clock, const std::string& name) {
        const fs::path state = directory_ / (name + ".json");
        const std::string command = std::string("'") + RINGTOSS_BINARY + "' --headless --frames 150 --seed 1" +
                                    " --assets '" + RINGTOSS_ASSETS_DIR + "' --data-dir '" +
                                    (directory_ / "data").string() + "' --clock '" + clock + "' --scene Title" +
                                    " --state '" + state.string() + "' > '" + (directory_ / (name + ".log")).string() +
                                    "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(state);
        return nlohmann::json::parse(in, nullptr, false);
    }

private:
    fs::path directory_;
};

TEST_F(TitleJourneyTest, TheFirstDayGrantsDayOneAndTheNextDayGrantsDayTwo) {
    const nlohmann::json first = RunDay("2026-03-01 20:00:00", "day1");
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["scene"], "Title");
    EXPECT_TRUE(first["errors"].empty()) << first["errors"];
    EXPECT_EQ(first["TitleManager"]["IsLoginBonusOpen"], true);
    EXPECT_EQ(first["player"]["loginBonusCount"], 1);
    EXPECT_EQ(first["player"]["lastLoginTime"], 20260301);
    EXPECT_EQ(first["player"]["coin"], 20);

    const nlohmann::json second = RunDay("2026-03-02 08:00:00", "day2");
    ASSERT_FALSE(second.is_discarded());
    EXPECT_TRUE(second["errors"].empty()) << second["errors"];
    EXPECT_EQ(second["TitleManager"]["IsLoginBonusOpen"], true);
    EXPECT_EQ(second["player"]["loginBonusCount"], 2);
    EXPECT_EQ(second["player"]["lastLoginTime"], 20260302);
    EXPECT_EQ(second["player"]["coin"], 20 + 30);
    EXPECT_EQ(second["player"]["newSkinIds"], nlohmann::json::array({8}));  // the skin of two login days
}

}  // namespace
