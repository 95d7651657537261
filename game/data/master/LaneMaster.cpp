/*
 * Reads three required sprite paths and loads their sprites only when the group is asked for.
 */
#include "game/data/master/LaneMaster.h"

#include "game/data/JsonReader.h"

namespace Data::Master {

std::shared_ptr<LaneMaster> LaneMaster::FromJson(const nlohmann::json& json, const std::string& path) {
    return Data::JsonReader::ReadAsset(json, path, &LaneMaster::ReadFields);
}

void LaneMaster::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "spLaneLow", spLaneLow);
    reader.Field(object, "spLaneMiddle", spLaneMiddle);
    reader.Field(object, "spLaneHigh", spLaneHigh);
}

std::array<std::shared_ptr<Engine::Sprite>, 3> LaneMaster::GetLaneSpriteGroup() const {
    // Each path is loaded on its own, so a sprite that fails leaves an empty pointer in its slot
    // and the others keep their positions.
    return {spLaneLow.Load(), spLaneMiddle.Load(), spLaneHigh.Load()};
}

}  // namespace Data::Master
