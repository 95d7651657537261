// The data table loaders: any JSON either loads as a table or is refused
// with a logged error, and every lookup the game makes on a loaded table
// answers within it, whatever the table holds.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/data/master/GameStageActionMaster.h"
#include "game/data/master/GameStageLevelMaster.h"
#include "game/data/master/LaneMaster.h"
#include "game/data/master/LoginBonusMaster.h"
#include "game/data/master/PrizeMaster.h"
#include "game/data/master/RingMaster.h"
#include "game/data/master/SkinMaster.h"

using namespace Data::Master;

namespace {

constexpr const char* kPath = "Data/Fuzz";

// Difficulties and indices on both sides of every table's range.
constexpr int kProbes[] = {-2147483647 - 1, -1, 0, 1, 2, 6, 7, 11, 12, 13, 2147483647};

void LookUpStageLevels(const nlohmann::json& json) {
    auto levels = GameStageLevelMaster::FromJson(json, kPath);
    if (!levels) return;
    for (int difficulty : kProbes) {
        levels->GetNeedScoreByDifficulty(difficulty);
        levels->GetBonusScoreByDifficulty(difficulty);
    }
}

void LookUpStageAction(const nlohmann::json& json) {
    auto action = GameStageActionMaster::FromJson(json, kPath);
    if (!action) return;
    // The loader keeps the chance a percentage and the periods of the direction changes above 0.
    const int chance = action->PrizePendulumProbability();
    if (chance < 0 || chance > 100) __builtin_trap();
    const Engine::Vector3 periods = action->RandomRate();
    if (action->IsRandomMoveDirection() && !(periods.x > 0 && periods.y > 0 && periods.z > 0)) __builtin_trap();
}

void LookUpLoginBonus(const nlohmann::json& json) {
    auto bonus = LoginBonusMaster::FromJson(json, kPath);
    if (!bonus) return;
    for (int index : kProbes) bonus->GetBonusCoin(index);
}

void DrawPrizes(const nlohmann::json& json) {
    auto prizes = PrizeMaster::FromJson(json, kPath);
    if (!prizes) return;
    for (int roll = -1; roll <= 102; ++roll) {
        prizes->FetchModelForRoll(roll, false);
        prizes->FetchModelForRoll(roll, true);
    }
    prizes->FetchRandomModel(false);
}

void LookUpSkins(const nlohmann::json& json) {
    auto skins = SkinMaster::FromJson(json, kPath);
    if (!skins) return;
    for (auto type : {SkinMaster::SkinType::Ring, SkinMaster::SkinType::Background, SkinMaster::SkinType::Prize})
        for (int skinId : skins->GetSkinIdList(type)) {
            skins->GetCondition(skinId);
            skins->GetConditionText(skinId);
            skins->GetNecessaryCount(skinId);
        }
    const std::vector<int> owned = {1, 2, 1001, 2001};
    for (int condition = 0; condition <= 5; ++condition)
        for (int count : kProbes)
            skins->FetchAllAchieveSkinIds(static_cast<SkinMaster::Condition>(condition), count, &owned);
    skins->GetCondition(-1);
}

// Sprite tables only name pictures; reading them must not need the pictures.
void ReadSpriteTables(const nlohmann::json& json) {
    LaneMaster::FromJson(json, kPath);
    if (auto rings = RingMaster::FromJson(json, kPath))
        for (const auto& param : rings->RingParams()) (void)param.spTop.Path();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return 0;
    LookUpStageLevels(json);
    LookUpStageAction(json);
    LookUpLoginBonus(json);
    DrawPrizes(json);
    LookUpSkins(json);
    ReadSpriteTables(json);
    Engine::Log::ClearErrors();
    return 0;
}
