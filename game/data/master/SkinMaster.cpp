/*
 * Loads the skin catalogue from JSON and answers questions about it by scanning the list in order.
 * The list queries filter all entries, while the getters for a single skin go through
 * FindSkinParam, which logs an unknown id, and then supply a default of their own. Nothing here
 * changes the catalogue after loading.
 */
#include "game/data/master/SkinMaster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/JsonReader.h"

namespace Data::Master {

void SkinMaster::SkinParam::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "skinId", skinId);
    reader.Field(object, "skinType", skinType);
    reader.Field(object, "condition", condition);
    reader.Field(object, "conditionText", conditionText);
    reader.Field(object, "necessaryCount", necessaryCount);
    reader.Field(object, "spThumbnail", spThumbnail);
}

std::shared_ptr<SkinMaster> SkinMaster::FromJson(const nlohmann::json& json, const std::string& path) {
    return Data::JsonReader::ReadAsset(json, path, &SkinMaster::ReadFields);
}

void SkinMaster::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "skinParams", skinParams);
}

std::vector<int> SkinMaster::FetchAllAchieveSkinIds(Condition condition, int achieveCount,
                                                    const std::vector<int>* ignoreIds) const {
    auto isIgnored = [&](int skinId) {
        // ignoreIds may be null, which means that no skin is ignored.
        return ignoreIds && std::find(ignoreIds->begin(), ignoreIds->end(), skinId) != ignoreIds->end();
    };
    std::vector<int> achieved;
    for (const auto& param : skinParams) {
        if (param.condition != condition || isIgnored(param.skinId)) continue;
        // A necessaryCount of 0 is reached by a count of 0, so such a skin is returned at once
        // unless it is ignored.
        if (achieveCount >= param.necessaryCount) achieved.push_back(param.skinId);
    }
    return achieved;
}

std::vector<int> SkinMaster::GetSkinIdList(SkinType type) const {
    std::vector<int> ids;
    for (const auto& param : skinParams)
        if (param.skinType == type) ids.push_back(param.skinId);
    return ids;
}

SkinMaster::Condition SkinMaster::GetCondition(int skinId) const {
    const SkinParam* param = FindSkinParam(skinId);
    // TotalScore is also a real condition, so the answer alone does not tell a caller that the id
    // was unknown; the logged error does.
    return param ? param->condition : Condition::TotalScore;
}

std::string SkinMaster::GetConditionText(int skinId) const {
    const SkinParam* param = FindSkinParam(skinId);
    return param ? param->conditionText : std::string();
}

int SkinMaster::GetNecessaryCount(int skinId) const {
    const SkinParam* param = FindSkinParam(skinId);
    return param ? param->necessaryCount : 0;
}

std::shared_ptr<Engine::Sprite> SkinMaster::GetThumbnailSprite(int skinId) const {
    const SkinParam* param = FindSkinParam(skinId);
    return param ? param->spThumbnail.Load() : nullptr;
}

const SkinMaster::SkinParam* SkinMaster::FindSkinParam(int skinId) const {
    // The pointer goes into skinParams, so it is valid only while this master lives and its list
    // is unchanged.
    for (const auto& param : skinParams)
        if (param.skinId == skinId) return &param;
    Engine::Log::Error("Skin " + std::to_string(skinId) + " is not in the skin catalogue");
    return nullptr;
}

}  // namespace Data::Master
