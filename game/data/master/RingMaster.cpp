/*
 * Reads a list of ring skins from JSON and finds the pair of sprites for a skin id by a linear
 * search, loading the sprites when they are asked for.
 */
#include "game/data/master/RingMaster.h"

#include "game/data/JsonReader.h"

namespace Data::Master {

void RingMaster::RingParam::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "skinId", skinId);
    reader.Field(object, "spTop", spTop);
    reader.Field(object, "spBottom", spBottom);
}

std::shared_ptr<RingMaster> RingMaster::FromJson(const nlohmann::json& json, const std::string& path) {
    return Data::JsonReader::ReadAsset(json, path, &RingMaster::ReadFields);
}

void RingMaster::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "ringParams", ringParams);
}

std::optional<std::array<std::shared_ptr<Engine::Sprite>, 2>> RingMaster::GetSpritePair(int skinId) const {
    for (const auto& entry : ringParams)
        if (entry.skinId == skinId) return std::array{entry.spTop.Load(), entry.spBottom.Load()};
    // An unknown id is not logged here, so the caller has to handle the empty result.
    return std::nullopt;
}

}  // namespace Data::Master
