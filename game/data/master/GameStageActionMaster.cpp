/*
 * Reads the action settings of a stage from JSON and checks their ranges. FromJson passes
 * ReadFields to ReadAsset, which runs it on a new object and returns that object only if neither a
 * field nor a rule failed.
 */
#include "game/data/master/GameStageActionMaster.h"

#include "game/data/JsonReader.h"

namespace Data::Master {

std::shared_ptr<GameStageActionMaster> GameStageActionMaster::FromJson(const nlohmann::json& json,
                                                                       const std::string& path) {
    return Data::JsonReader::ReadAsset(json, path, &GameStageActionMaster::ReadFields);
}

void GameStageActionMaster::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "prizeMoveSpeed", prizeMoveSpeed);
    reader.Field(object, "prizePendulumProbability", prizePendulumProbability);
    reader.Field(object, "isSingleReverseMoveDirection", isSingleReverseMoveDirection);
    reader.Field(object, "isAllReverseMoveDirection", isAllReverseMoveDirection);
    reader.Field(object, "isRandomMoveDirection", isRandomMoveDirection);
    reader.Field(object, "randomRate", randomRate);
    reader.Field(object, "isMoveLane", isMoveLane);
    // The rules below are meant for values that were read; after a failed read they would be
    // testing defaults.
    if (!reader.Ok()) return;
    // Both ends are allowed: 0 and 100 pass, -1 and 101 fail.
    if (prizePendulumProbability < 0 || prizePendulumProbability > 100)
        reader.FailField("prizePendulumProbability", "must be 0 to 100");
    // A period of zero would flip the prizes every frame.
    bool hasPeriods = randomRate.x > 0 && randomRate.y > 0 && randomRate.z > 0;
    // Zero periods are accepted while random changes are off, though the randomRate field itself
    // must still be present.
    if (isRandomMoveDirection && !hasPeriods) reader.FailField("randomRate", "every period must be above 0");
}

}  // namespace Data::Master
