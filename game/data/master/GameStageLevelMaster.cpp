/*
 * Loads the table of scores per difficulty, validates it and answers lookups by difficulty.
 * ReadAsset drives ReadFields, which reads the rows through StageLevelParam::ReadFields and then
 * checks the table's length and order. Both lookups go through EntryOf, which turns a difficulty
 * counted from 1 into an index and logs what it cannot find.
 */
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

// Checked once when loaded: a short table would answer 0 for the missing
// difficulties, and a need that does not rise would raise a level on every
// throw. Needs no play reaches (UnreachableNeedScore and above) may repeat:
// they close the table.
void GameStageLevelMaster::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "param", param);
    if (!reader.Ok()) return;
    // Only too few rows are refused. Extra ones are accepted and must keep the order too, but
    // EntryOf never returns them.
    if (param.size() < static_cast<std::size_t>(MaxDifficulty))
        return reader.FailField("param", "needs " + std::to_string(MaxDifficulty) + " difficulties, has " +
                                             std::to_string(param.size()));
    // Needs of 0, 100, 100 fail at i = 2, reported as difficulty 3, whereas 1000000 after 1000000
    // passes. A drop from 1000000 to 500 still fails, because 500 is a reachable score.
    for (std::size_t i = 1; i < param.size(); ++i)
        if (param[i].needScore <= param[i - 1].needScore && param[i].needScore < UnreachableNeedScore)
            return reader.FailField("param", "needScore must rise from one difficulty to the next (difficulty " +
                                                 std::to_string(i + 1) + ")");
}

int GameStageLevelMaster::GetNeedScoreByDifficulty(int difficulty) const {
    // Has to come before EntryOf, which would log an error and lead to 0, a need that any score
    // from 0 up meets.
    if (difficulty > MaxDifficulty) return UnreachableNeedScore;
    const StageLevelParam* entry = EntryOf(difficulty);
    return entry ? entry->needScore : 0;
}

int GameStageLevelMaster::GetBonusScoreByDifficulty(int difficulty) const {
    // Unlike the need, the bonus has no special answer past the last difficulty: 13 logs an error
    // and gives 0.
    const StageLevelParam* entry = EntryOf(difficulty);
    return entry ? entry->bonusScore : 0;
}

const GameStageLevelMaster::StageLevelParam* GameStageLevelMaster::EntryOf(int difficulty) const {
    // Testing for at least 1 first keeps a negative difficulty from turning into a huge size_t in
    // the cast. Difficulty 12 needs 12 rows and reads param[11].
    bool inTable = difficulty >= 1 && difficulty <= MaxDifficulty && static_cast<std::size_t>(difficulty) <= param.size();
    if (inTable) return &param[difficulty - 1];
    Engine::Log::Error("No stage level entry for difficulty " + std::to_string(difficulty) + " (the table has " +
                       std::to_string(param.size()) + " of " + std::to_string(MaxDifficulty) + ")");
    return nullptr;
}

}  // namespace Data::Master
