#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/model/BrowsedMovieCount.h"

namespace Data::Model {

// Everything the game remembers between runs. The stored JSON has one key per
// field, in this order, so the declaration order is part of the save format.
struct Player {
    int coin = 0;
    int highScore = 0;
    int totalScore = 0;
    int totalPlayCount = 0;
    std::vector<BrowsedMovieCount> browsedMovieCounts;
    int lastLoginTime = 0;  // yyyymmdd of the last login bonus taken; 0 = never
    int loginBonusCount = 0;
    std::string lastPresentReceivedTime;  // "yyyy/MM/dd HH:mm:ss"; empty = never
    int loginBonusAcquiredCount = 0;
    int selectRingSkinId = 0;
    int selectBackgroundSkinId = 0;
    int selectPrizeSkinId = 0;
    std::vector<int> acquiredSkinIds;
    std::vector<int> newSkinIds;
    bool isFirstPlayFinished = false;
    bool isActiveVibrate = false;
    bool isActiveAudio = false;

    // The compact stored form.
    std::string ToJsonText() const;

    // A new record filled from stored text: missing keys keep the new
    // record's values, unknown keys are ignored. None when the text is not
    // JSON or a field has the wrong type; `error` then says where.
    static std::optional<Player> FromJsonText(const std::string& text, std::string& error);

    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
};

}  // namespace Data::Model
