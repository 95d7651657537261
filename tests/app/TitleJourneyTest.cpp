#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "HeadlessSession.h"

namespace {

// Two starts of the game on two days, with one data directory, each left on
// the title screen long enough for the login bonus to be granted.
class TitleJourneyTest : public ::testing::Test {
protected:
    // Runs the game headless at `clock`; its state.
    nlohmann::json RunDay(const std::string& clock) {
        const AppTest::SessionResult run = AppTest::RunSession(
            {"--frames", "150", "--seed", "1", "--data-dir", data_.Path().string(), "--clock", clock, "--scene", "Title"});
        EXPECT_EQ(run.exitCode, 0) << clock << "\n" << run.LogText();
        return run.state;
    }

private:
    TestFolders::Folder data_{"title-journey"};
};

TEST_F(TitleJourneyTest, TheFirstDayGrantsDayOneAndTheNextDayGrantsDayTwo) {
    const nlohmann::json first = RunDay("2026-03-01 20:00:00");
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["scene"], "Title");
    EXPECT_TRUE(first["errors"].empty()) << first["errors"];
    EXPECT_EQ(first["TitleManager"]["IsLoginBonusOpen"], true);
    EXPECT_EQ(first["player"]["loginBonusCount"], 1);
    EXPECT_EQ(first["player"]["lastLoginTime"], 20260301);
    EXPECT_EQ(first["player"]["coin"], 20);

    const nlohmann::json second = RunDay("2026-03-02 08:00:00");
    ASSERT_FALSE(second.is_discarded());
    EXPECT_TRUE(second["errors"].empty()) << second["errors"];
    EXPECT_EQ(second["TitleManager"]["IsLoginBonusOpen"], true);
    EXPECT_EQ(second["player"]["loginBonusCount"], 2);
    EXPECT_EQ(second["player"]["lastLoginTime"], 20260302);
    EXPECT_EQ(second["player"]["coin"], 20 + 30);
    EXPECT_EQ(second["player"]["newSkinIds"], nlohmann::json::array({8}));  // the skin of two login days
}

}  // namespace
