/*
 * Feeds broken JSON to the master tables and checks that each is refused with a null result and
 * one error that names the place. Most stage action cases start from the sound asset of Action and
 * break one spot through With or Without, so the refusal can come from nothing else.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/data/master/GameStageActionMaster.h"
#include "game/data/master/GameStageLevelMaster.h"
#include "game/data/master/LaneMaster.h"
#include "game/data/master/LoginBonusMaster.h"
#include "game/data/master/RingMaster.h"
#include "game/data/master/SkinMaster.h"

using namespace Data::Master;
using nlohmann::json;

namespace {

// The asset is refused with one error that names the path and, when given, the field.
template <class T>
void ExpectRejected(const json& asset, const std::string& field) {
    // A capture for each call keeps the count of one to this asset's error.
    Engine::LogCapture log;
    EXPECT_EQ(T::FromJson(asset, "Data/Test"), nullptr) << asset.dump();
    // The closing colon makes the field match in full: "randomRate:" does not accept an error
    // about "randomRate.z:".
    std::string where = field.empty() ? "Malformed data in Data/Test: " : "Malformed data in Data/Test at " + field + ":";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, where), 1) << asset.dump();
}

json Action() {
    return {{"prizeMoveSpeed", 1.5},
            {"prizePendulumProbability", 10},
            {"isSingleReverseMoveDirection", false},
            {"isAllReverseMoveDirection", false},
            {"isRandomMoveDirection", true},
            {"randomRate", {{"x", 1}, {"y", 2}, {"z", 3}}},
            {"isMoveLane", false}};
}

// Takes the asset by value, so the caller's stays sound; the pointer can reach nested fields such
// as /randomRate/y.
json With(json asset, const json::json_pointer& at, json value) {
    asset[at] = std::move(value);
    return asset;
}

json Without(json asset, const std::string& key) {
    asset.erase(key);
    return asset;
}

}  // namespace

// Shows that the base asset is accepted, without which the refusals below would prove nothing.
TEST(MalformedDataTest, ASoundStageActionIsRead) {
    auto action = GameStageActionMaster::FromJson(Action(), "Data/Test");
    ASSERT_TRUE(action);
    EXPECT_FLOAT_EQ(action->PrizeMoveSpeed(), 1.5f);
    EXPECT_EQ(action->RandomRate(), Engine::Vector3(1, 2, 3));
}

TEST(MalformedDataTest, EachTableRefusesAWrongShapeNamingTheField) {
    ExpectRejected<GameStageLevelMaster>(json::array(), "");
    ExpectRejected<GameStageLevelMaster>(json::object(), "param");
    // A number written as a string is refused, not converted.
    ExpectRejected<GameStageLevelMaster>({{"param", json::array({{{"needScore", "100"}, {"bonusScore", 1}}})}}, "param[0].needScore");

    ExpectRejected<GameStageActionMaster>(Without(Action(), "isMoveLane"), "isMoveLane");
    ExpectRejected<GameStageActionMaster>(With(Action(), "/randomRate"_json_pointer, {{"x", 1}, {"y", 2}}), "randomRate.z");
    // The type is right here and the value is out of range.
    ExpectRejected<GameStageActionMaster>(With(Action(), "/prizePendulumProbability"_json_pointer, 150),
                                          "prizePendulumProbability");
    // A missing component is named itself, as randomRate.z above, but a zero one is reported
    // against the whole vector.
    ExpectRejected<GameStageActionMaster>(With(Action(), "/randomRate/y"_json_pointer, 0), "randomRate");

    ExpectRejected<LaneMaster>({{"spLaneLow", "Lane/a"}, {"spLaneMiddle", "Lane/b"}, {"spLaneHigh", 5}}, "spLaneHigh");
    // Coins must be whole numbers; the index in the error counts from 0.
    ExpectRejected<LoginBonusMaster>({{"coins", {10, 2.5}}}, "coins[1]");
    ExpectRejected<RingMaster>({{"ringParams", json::array({{{"skinId", 1}, {"spBottom", "Ring/1_bottom"}}})}}, "ringParams[0].spTop");

    json skin = {{"skinId", 1},           {"skinType", "Ring"},  {"condition", "PlayCount"},
                 {"conditionText", "x"},  {"necessaryCount", 0}, {"spThumbnail", "Thumbnail/1"}};
    ExpectRejected<SkinMaster>({{"skinParams", json::array({With(skin, "/skinType"_json_pointer, "Hat")})}}, "skinParams[0].skinType");
    // The first entry is sound, so the error has to name index 1. A condition is given by name,
    // and the number 2 is refused.
    ExpectRejected<SkinMaster>({{"skinParams", json::array({skin, With(skin, "/condition"_json_pointer, 2)})}}, "skinParams[1].condition");
}
