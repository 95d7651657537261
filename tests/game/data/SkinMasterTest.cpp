/*
 * Checks what the skin catalogue answers: which skins a count has earned, which ids belong to a
 * type, and what unlocks a given skin. Each test builds a small catalogue from JSON through
 * SkinMaster::FromJson, so it controls the order of entries and any repeated id. Id lists are
 * compared whole, which fixes their order as well as their contents.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/data/master/SkinMaster.h"

using Data::Master::SkinMaster;
using Condition = SkinMaster::Condition;
using SkinType = SkinMaster::SkinType;

namespace {

nlohmann::json Entry(int skinId, const char* type, const char* condition, int count, const char* text = "text") {
    return {{"skinId", skinId},         {"skinType", type},
            {"condition", condition},   {"conditionText", text},
            {"necessaryCount", count},  {"spThumbnail", "Thumbnail/" + std::to_string(skinId)}};
}

// Converting a vector gives a JSON array even when there is a single entry.
std::shared_ptr<SkinMaster> Catalogue(const std::vector<nlohmann::json>& entries) {
    return SkinMaster::FromJson({{"skinParams", nlohmann::json(entries)}}, "Data/SkinMaster_test");
}

}  // namespace

TEST(SkinMasterTest, FetchAllAchieveSkinIdsGivesEveryReachedSkinNotIgnored) {
    auto skins = Catalogue({Entry(101, "Ring", "PlayCount", 10), Entry(102, "Ring", "PlayCount", 30),
                            Entry(103, "Ring", "HighScore", 10)});
    ASSERT_TRUE(skins);
    const std::vector<int> owned{101};
    struct Case { Condition condition; int count; const std::vector<int>* ignore; std::vector<int> expected; };
    // The threshold is inclusive: a count of 30 reaches skin 102, which needs 30, and 29 does not.
    // Skin 103 also needs just 10, but under HighScore, so the PlayCount cases must leave it out.
    // A null ignore list leaves nothing out, and no entry uses Payment, so even 100000 earns
    // nothing.
    const Case cases[] = {
        {Condition::PlayCount, 30, nullptr, {101, 102}},
        {Condition::PlayCount, 30, &owned, {102}},
        {Condition::PlayCount, 29, nullptr, {101}},
        {Condition::PlayCount, 9, nullptr, {}},
        {Condition::HighScore, 10, nullptr, {103}},
        {Condition::Payment, 100000, nullptr, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skins->FetchAllAchieveSkinIds(c.condition, c.count, c.ignore), c.expected) << c.count;
}

TEST(SkinMasterTest, GetSkinIdListKeepsCatalogueOrder) {
    // The backgrounds are out of numeric order with a ring between them, so a sorted result would
    // fail.
    auto skins = Catalogue({Entry(1003, "Background", "Payment", 100), Entry(5, "Ring", "Payment", 100),
                            Entry(1001, "Background", "PlayCount", 0), Entry(1002, "Background", "DayCount", 2)});
    ASSERT_TRUE(skins);
    EXPECT_EQ(skins->GetSkinIdList(SkinType::Background), (std::vector<int>{1003, 1001, 1002}));
    EXPECT_EQ(skins->GetSkinIdList(SkinType::Ring), (std::vector<int>{5}));
    EXPECT_TRUE(skins->GetSkinIdList(SkinType::Prize).empty());
}

TEST(SkinMasterTest, LookupsAnswerFromTheFirstEntryOfAnId) {
    // The two entries share id 7 but differ in condition, text and count, so an answer taken from
    // the second would show in each check.
    auto skins = Catalogue({Entry(7, "Ring", "WatchVideo", 3, "Watch 3 videos"), Entry(7, "Ring", "Payment", 500)});
    ASSERT_TRUE(skins);
    EXPECT_EQ(skins->GetCondition(7), Condition::WatchVideo);
    EXPECT_EQ(skins->GetConditionText(7), "Watch 3 videos");
    EXPECT_EQ(skins->GetNecessaryCount(7), 3);
}

TEST(SkinMasterTest, AnIdTheCatalogueLacksIsAnErrorWithNeutralAnswers) {
    auto skins = Catalogue({Entry(7, "Ring", "Payment", 500)});
    ASSERT_TRUE(skins);
    Engine::LogCapture log;
    // TotalScore is also an ordinary condition, so the logged error is what tells an unknown id
    // apart.
    EXPECT_EQ(skins->GetCondition(8), Condition::TotalScore);
    EXPECT_EQ(skins->GetConditionText(8), "");
    EXPECT_EQ(skins->GetNecessaryCount(8), 0);
    EXPECT_EQ(skins->GetThumbnailSprite(8), nullptr);
    // Four lookups, one error each.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Skin 8 is not in the skin catalogue"), 4);
}
