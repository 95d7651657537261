#include "game/data/master/GameStageLevelMaster.h"

#include "engine/core/Log.h"
#include "game/data/JsonReader.h"

namespace Data::Master {

void GameStageLevelMaster::StageLevelParam::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "needScore", needScore);
    reader.Field(object, "bonusScore", bonusScore);
}

std::shared_ptr<GameStageLevelMaster> GameStageLevelMaster::FromJson(const nlohmann::json& json,
                                                                     const std::string& path) {
    return Data::JsonReader::ReadAsset(json, path, &GameStageLevelMaster::ReadFields);
}

void GameStageLevelMaster::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "param", param);
}

int GameStageLevelMaster::GetNeedScoreByDifficulty(int difficulty) const {
    if (difficulty > MaxDifficulty) return UnreachableNeedScore;
    const StageLevelParam* entry = EntryOf(difficulty);
    return entry ? entry->needScore : 0;
}

int GameStageLevelMaster::GetBonusScoreByDifficulty(int difficulty) const {
    const StageLevelParam* entry = EntryOf(difficulty);
    return entry ? entry->bonusScore : 0;
}

const GameStageLevelMaster::StageLevelParam* GameStageLevelMaster::EntryOf(int difficulty) const {
    bool inTable = difficulty >= 1 && difficulty <= MaxDifficulty && static_cast<std::size_t>(difficulty) <= param.size();
    if (inTable) return &param[difficulty - 1];
    Engine::Log::Error("No stage level entry for difficulty " + std::to_string(difficulty) + " (the table has " +
                       std::to_string(param.size()) + " of " + std::to_string(MaxDifficulty) + ")");
    return nullptr;
}

}  // namespace Data::Master
