/*
 * Checks two lookup tables built from in-memory JSON: scores by difficulty and login coins by day
 * index. Lookups inside a table are compared with values that follow from the input, while lookups
 * outside it must answer 0 and log one error that names the number asked for. A level table that
 * is too short or does not rise must not load at all. The loops open a new log capture for each
 * case, so a count of 1 belongs to that lookup or load alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/data/master/GameStageLevelMaster.h"
#include "game/data/master/LoginBonusMaster.h"

using namespace Data::Master;
using Engine::LogLevel;

namespace {

// A table of `entries` difficulties: difficulty d needs d * 100 and gives d bonus points.
std::shared_ptr<GameStageLevelMaster> LevelTable(int entries) {
    nlohmann::json param = nlohmann::json::array();
    for (int d = 1; d <= entries; ++d) param.push_back({{"needScore", d * 100}, {"bonusScore", d}});
    return GameStageLevelMaster::FromJson({{"param", param}}, "Data/GameStageLevelMaster");
}

}  // namespace

TEST(StageTablesTest, NeedAndBonusScoresByDifficulty) {
    auto levels = LevelTable(GameStageLevelMaster::MaxDifficulty);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->GetNeedScoreByDifficulty(1), 100);
    EXPECT_EQ(levels->GetNeedScoreByDifficulty(12), 1200);
    // Past difficulty 12 the needed score is a flat 1000000 rather than the 1300 the pattern of
    // the table would give, and 400 gets the same answer.
    EXPECT_EQ(levels->GetNeedScoreByDifficulty(13), 1000000);
    EXPECT_EQ(levels->GetNeedScoreByDifficulty(400), 1000000);
    EXPECT_EQ(levels->GetBonusScoreByDifficulty(1), 1);
    EXPECT_EQ(levels->GetBonusScoreByDifficulty(12), 12);
}

TEST(StageTablesTest, DifficultiesOutsideTheTableAreErrorsThatGiveZero) {
    auto full = LevelTable(12);
    // With 14 entries a row for difficulty 13 does exist, so the expected bonus of 0 shows that
    // the limit is 12 difficulties and not the length of the table.
    auto longer = LevelTable(14);
    struct Case { const GameStageLevelMaster* table; bool need; int difficulty; };
    const Case cases[] = {
        {full.get(), true, 0},   {full.get(), true, -3},    {full.get(), false, 0},
        {full.get(), false, 13}, {longer.get(), false, 13},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        int value = c.need ? c.table->GetNeedScoreByDifficulty(c.difficulty)
                           : c.table->GetBonusScoreByDifficulty(c.difficulty);
        EXPECT_EQ(value, 0) << (c.need ? "need " : "bonus ") << c.difficulty;
        EXPECT_EQ(log.Count(LogLevel::Error, "difficulty " + std::to_string(c.difficulty)), 1);
    }
}

// A level table that would break the play is refused when loaded, with the
// reason named, instead of answering 0 for every throw later.
TEST(StageTablesTest, AShortOrNotRisingLevelTableIsRefusedWhenLoaded) {
    auto withNeeds = [](std::vector<int> needs) {
        nlohmann::json param = nlohmann::json::array();
        for (int need : needs) param.push_back({{"needScore", need}, {"bonusScore", 1}});
        return nlohmann::json{{"param", param}};
    };
    struct Case { nlohmann::json table; const char* says; };
    // Difficulties in the messages count from 1. The second 900 is the eleventh entry, so a
    // repeated need is refused just like a falling one, and the 50 after 200 is the fourth.
    const Case kCases[] = {
        {withNeeds({0, 100, 200}), "needs 12 difficulties, has 3"},
        {withNeeds({}), "has 0"},
        {withNeeds({0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 900, 1100}), "difficulty 11"},
        {withNeeds({0, 100, 200, 50, 400, 500, 600, 700, 800, 900, 1000, 1100}), "difficulty 4"},
    };
    for (const auto& c : kCases) {
        Engine::LogCapture log;
        EXPECT_FALSE(GameStageLevelMaster::FromJson(c.table, "Data/GameStageLevelMaster")) << c.says;
        EXPECT_EQ(log.Count(LogLevel::Error, c.says), 1) << c.says;
    }
}

TEST(StageTablesTest, LoginBonusCoinsByDayOfTheCycle) {
    auto week = LoginBonusMaster::FromJson({{"coins", {10, 20, 30, 40, 50, 60, 70}}}, "Data/LoginBonusMaster");
    auto shortWeek = LoginBonusMaster::FromJson({{"coins", {10, 20}}}, "Data/LoginBonusMaster");
    ASSERT_TRUE(week && shortWeek);
    EXPECT_EQ(week->GetBonusCoin(0), 10);
    EXPECT_EQ(week->GetBonusCoin(6), 70);

    struct Case { const LoginBonusMaster* table; int index; };
    // Indices count from 0, so 7 is the first one past a full week. Index 6 is fine for a week but
    // not for the two-day table, so the bound follows the coins actually loaded.
    const Case cases[] = {{week.get(), -1}, {week.get(), 7}, {shortWeek.get(), 2}, {shortWeek.get(), 6}};
    for (const auto& c : cases) {
        Engine::LogCapture log;
        EXPECT_EQ(c.table->GetBonusCoin(c.index), 0) << c.index;
        EXPECT_EQ(log.Count(LogLevel::Error, "day index " + std::to_string(c.index)), 1);
    }
}
