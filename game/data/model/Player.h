#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/model/BrowsedMovieCount.h"

namespace Data { class JsonReader; }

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
    // record's values, unknown keys are ignored. A field of the wrong type
    // keeps the new record's value (a list drops only its wrong items), and
    // `repaired` gets one line naming it, so one bad field never costs the
    // rest. None only when the text is not a JSON object; `error` says why.
    static std::optional<Player> ReadRepairing(const std::string& text, std::string& error,
                                               std::vector<std::string>& repaired);
    // The same, but none as well when any field had to be repaired: for
    // checking that a record was written whole.
    static std::optional<Player> FromJsonText(const std::string& text, std::string& error);
};

}  // namespace Data::Model
