#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace Data { class JsonReader; }

namespace Data::Master {

// How prizes and lanes behave at one difficulty.
class GameStageActionMaster {
public:
    static std::shared_ptr<GameStageActionMaster> FromJson(const nlohmann::json& json, const std::string& path);

    // World units per physics step along the lane (not scaled by time).
    float PrizeMoveSpeed() const { return prizeMoveSpeed; }
    // Chance in percent that each prize starts swinging when the difficulty is entered.
    int PrizePendulumProbability() const { return prizePendulumProbability; }
    bool IsSingleReverseMoveDirection() const { return isSingleReverseMoveDirection; }
    bool IsAllReverseMoveDirection() const { return isAllReverseMoveDirection; }
    bool IsRandomMoveDirection() const { return isRandomMoveDirection; }
    // Periods in seconds of the direction changes: x for lane 0, y for lane 1, z for lane 2.
    Engine::Vector3 RandomRate() const { return randomRate; }
    bool IsMoveLane() const { return isMoveLane; }

private:
    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);

    float prizeMoveSpeed = 0;
    int prizePendulumProbability = 0;
    bool isSingleReverseMoveDirection = false;
    bool isAllReverseMoveDirection = false;
    bool isRandomMoveDirection = false;
    Engine::Vector3 randomRate;
    bool isMoveLane = false;
};

}  // namespace Data::Master
