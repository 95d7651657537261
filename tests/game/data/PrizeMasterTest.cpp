/*
 * Checks how a prize table turns a roll from 1 to 100 into a prize, and which tables are refused
 * on loading. The helpers build a table as JSON in memory and pass it through
 * PrizeMaster::FromJson, so the tests run the real parsing and its checks. Fixed rolls pin the
 * exact borders between kinds, while seeded random draws test the spread. Captured logs show that
 * a bad roll or table is reported once.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/master/PrizeMaster.h"

using Data::Master::PrizeMaster;
using Data::Model::Prize;

namespace {

nlohmann::json PrizeJson(int score, const char* sprite, bool isBonus = false, bool isFake = false) {
    return {{"score", score}, {"spSkin", sprite}, {"isBonus", isBonus}, {"isFake", isFake}};
}

// Gives null when FromJson refuses the table, so tests that draw from the result assert it first.
// The name passed here is the prefix the logged errors carry.
std::shared_ptr<PrizeMaster> MakeMaster(nlohmann::json prizes, int bonusRatio, int fakeRatio) {
    return PrizeMaster::FromJson({{"prizes", std::move(prizes)}, {"bonusRatio", bonusRatio}, {"fakeRatio", fakeRatio}},
                                 "Data/PrizeMaster_test");
}

// The only bonus and the only fake sit in the middle, so a draw of either cannot come out right by
// taking the first or last entry.
nlohmann::json StandardPrizes() {
    return {PrizeJson(10, "n0"), PrizeJson(50, "n1"), PrizeJson(200, "bonus", true), PrizeJson(0, "fake", false, true),
            PrizeJson(100, "n2")};
}

using Kind = Data::Model::PrizeKind;

Kind KindOf(const Prize& prize) { return prize.kind; }

}  // namespace

TEST(PrizeMasterTest, TheRollDecidesTheKindInTheOrderBonusFakeNormal) {
    auto master = MakeMaster(StandardPrizes(), 10, 20);
    ASSERT_TRUE(master);
    struct Range { int from, to; Kind kind, kindIgnoringFake; };
    // With ratios 10 and 20, bonus takes rolls 1 to 10, fake the next 20 up to 30, and normal the
    // other 70. Ignoring fakes turns 11 to 30 into normal prizes and leaves the bonus range as it
    // was.
    const Range ranges[] = {
        {1, 10, Kind::Bonus, Kind::Bonus}, {11, 30, Kind::Fake, Kind::Normal}, {31, 100, Kind::Normal, Kind::Normal}};
    for (const auto& range : ranges) {
        for (int roll = range.from; roll <= range.to; ++roll) {
            EXPECT_EQ(KindOf(master->FetchModelForRoll(roll, false)), range.kind) << roll;
            EXPECT_EQ(KindOf(master->FetchModelForRoll(roll, true)), range.kindIgnoringFake) << roll;
        }
    }
}

TEST(PrizeMasterTest, WithoutRatiosEveryDrawIsANormalPrize) {
    // The table has no bonus or fake entry and must still load, since ratios of 0 never call for
    // those kinds.
    auto master = MakeMaster({PrizeJson(10, "n0"), PrizeJson(20, "n1")}, 0, 0);
    ASSERT_TRUE(master);
    for (int roll = 1; roll <= 100; ++roll) EXPECT_EQ(KindOf(master->FetchModelForRoll(roll, false)), Kind::Normal);
}

TEST(PrizeMasterTest, NormalPrizesArePickedUniformlyAndOnlyTheFirstBonusIsDrawn) {
    auto master = MakeMaster({PrizeJson(10, "n0"), PrizeJson(200, "bonus1", true), PrizeJson(300, "bonus2", true),
                              PrizeJson(20, "n1"), PrizeJson(0, "both", true, true)},
                             30, 30);
    ASSERT_TRUE(master);
    const auto& prizes = master->Prizes();
    // Compares addresses, which works because the draw returns a reference into the table's own
    // list; the kind alone could not tell bonus1 from bonus2.
    EXPECT_EQ(&master->FetchModelForRoll(1, false), &prizes[1]);
    // A prize marked both bonus and fake is fake: a fake draw gives it, a bonus draw never.
    EXPECT_EQ(&master->FetchModelForRoll(31, false), &prizes[4]);

    // Roll 100 is past both ratios (30 + 30), so the only chance left is which normal prize is
    // picked. The fixed seed makes the run repeatable.
    Engine::Random::Seed(5);
    int picks[2] = {0, 0};
    for (int i = 0; i < 2000; ++i) {
        const Prize& prize = master->FetchModelForRoll(100, false);
        ASSERT_TRUE(&prize == &prizes[0] || &prize == &prizes[3]) << prize.spSkin.Path();
        ++picks[&prize == &prizes[0] ? 0 : 1];
    }
    // An even pick gives about 1000 of 2000 with a standard deviation near 22, so a margin of 100
    // catches a bias without being tight.
    EXPECT_NEAR(picks[0], 1000, 100);
}

TEST(PrizeMasterTest, ARollOutsideOneToHundredIsAnErrorAndGivesANormalPrize) {
    auto master = MakeMaster(StandardPrizes(), 10, 20);
    ASSERT_TRUE(master);
    for (int roll : {0, -5, 101}) {
        // A new capture for each roll keeps the expected count at exactly 1.
        Engine::LogCapture log;
        EXPECT_EQ(KindOf(master->FetchModelForRoll(roll, false)), Kind::Normal) << roll;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "ランダム処理が正常でない"), 1) << roll;
    }
}

TEST(PrizeMasterTest, RandomDrawsFollowTheRatios) {
    auto master = MakeMaster(StandardPrizes(), 10, 20);
    ASSERT_TRUE(master);
    Engine::Random::Seed(17);
    int counts[3] = {0, 0, 0};
    // Uses the kind's numeric value as an index, so the values of PrizeKind must stay within 0 to
    // 2.
    for (int i = 0; i < 10000; ++i) ++counts[static_cast<int>(KindOf(master->FetchRandomModel(false)))];
    EXPECT_NEAR(counts[static_cast<int>(Kind::Bonus)], 1000, 150);
    EXPECT_NEAR(counts[static_cast<int>(Kind::Fake)], 2000, 200);
    for (int i = 0; i < 1000; ++i) EXPECT_NE(KindOf(master->FetchRandomModel(true)), Kind::Fake);
}

TEST(PrizeMasterTest, ATableThatCannotGiveEveryKindItDrawsIsRejected) {
    struct Case { nlohmann::json prizes; int bonusRatio, fakeRatio; const char* named; };
    // 60 + 50 exceeds 100, and -1 is refused although the sum of 9 would fit. The next three
    // tables lack a normal, a bonus and a fake prize in turn. The last has both ratios at 0, so no
    // kind is missing and the error must point at the entry itself.
    const Case cases[] = {
        {StandardPrizes(), 60, 50, "bonusRatio"},
        {StandardPrizes(), -1, 10, "bonusRatio"},
        {{PrizeJson(200, "bonus", true), PrizeJson(0, "fake", false, true)}, 10, 10, "prizes"},
        {{PrizeJson(10, "n0"), PrizeJson(0, "fake", false, true)}, 10, 10, "prizes"},
        {{PrizeJson(10, "n0"), PrizeJson(200, "bonus", true)}, 10, 10, "prizes"},
        {{PrizeJson(10, "n0"), {{"score", 5}, {"spSkin", ""}, {"isBonus", false}, {"isFake", false}}}, 0, 0,
         "prizes[1].spSkin"},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        // MakeMaster takes the prizes by value, so its move leaves c.prizes whole for the dump.
        EXPECT_EQ(MakeMaster(c.prizes, c.bonusRatio, c.fakeRatio), nullptr) << c.prizes.dump();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, std::string("Data/PrizeMaster_test at ") + c.named), 1)
            << c.prizes.dump();
    }
}
