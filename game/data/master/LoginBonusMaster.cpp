/*
 * Reads the list of login coins and looks amounts up by day index. Loading accepts a list of any
 * length, so GetBonusCoin checks each index against both the cycle and the list.
 */
#include "game/data/master/LoginBonusMaster.h"

#include "engine/core/Log.h"
#include "game/data/JsonReader.h"

namespace Data::Master {

std::shared_ptr<LoginBonusMaster> LoginBonusMaster::FromJson(const nlohmann::json& json, const std::string& path) {
    return Data::JsonReader::ReadAsset(json, path, &LoginBonusMaster::ReadFields);
}

void LoginBonusMaster::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "coins", coins);
}

int LoginBonusMaster::GetBonusCoin(int index) const {
    // With seven amounts, index 6 is the last one found; 7 is refused even if the list is longer.
    bool inTable = index >= 0 && index < CycleDays && static_cast<std::size_t>(index) < coins.size();
    if (inTable) return coins[index];
    Engine::Log::Error("No login bonus for day index " + std::to_string(index) + " (the table has " +
                       std::to_string(coins.size()) + " of " + std::to_string(CycleDays) + ")");
    return 0;
}

}  // namespace Data::Master
