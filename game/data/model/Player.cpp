#include "game/data/model/Player.h"

#include "game/data/JsonReader.h"

namespace Data::Model {

std::string Player::ToJsonText() const {
    nlohmann::ordered_json movies = nlohmann::ordered_json::array();
    for (const auto& entry : browsedMovieCounts) movies.push_back(entry.ToJson());

    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["coin"] = coin;
    json["highScore"] = highScore;
    json["totalScore"] = totalScore;
    json["totalPlayCount"] = totalPlayCount;
    json["browsedMovieCounts"] = std::move(movies);
    json["lastLoginTime"] = lastLoginTime;
    json["loginBonusCount"] = loginBonusCount;
    json["lastPresentReceivedTime"] = lastPresentReceivedTime;
    json["loginBonusAcquiredCount"] = loginBonusAcquiredCount;
    json["selectRingSkinId"] = selectRingSkinId;
    json["selectBackgroundSkinId"] = selectBackgroundSkinId;
    json["selectPrizeSkinId"] = selectPrizeSkinId;
    json["acquiredSkinIds"] = acquiredSkinIds;
    json["newSkinIds"] = newSkinIds;
    json["isFirstPlayFinished"] = isFirstPlayFinished;
    json["isActiveVibrate"] = isActiveVibrate;
    json["isActiveAudio"] = isActiveAudio;
    return json.dump();
}

std::optional<Player> Player::FromJsonText(const std::string& text, std::string& error) {
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    Data::JsonReader reader("PlayerData");
    if (json.is_discarded()) reader.Fail("not valid JSON");
    Player player;
    reader.Read(json, player);
    if (reader.Ok()) return player;
    error = reader.Error();
    return std::nullopt;
}

void Player::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.OptionalField(object, "coin", coin);
    reader.OptionalField(object, "highScore", highScore);
    reader.OptionalField(object, "totalScore", totalScore);
    reader.OptionalField(object, "totalPlayCount", totalPlayCount);
    reader.OptionalField(object, "browsedMovieCounts", browsedMovieCounts);
    reader.OptionalField(object, "lastLoginTime", lastLoginTime);
    reader.OptionalField(object, "loginBonusCount", loginBonusCount);
    reader.OptionalField(object, "lastPresentReceivedTime", lastPresentReceivedTime);
    reader.OptionalField(object, "loginBonusAcquiredCount", loginBonusAcquiredCount);
    reader.OptionalField(object, "selectRingSkinId", selectRingSkinId);
    reader.OptionalField(object, "selectBackgroundSkinId", selectBackgroundSkinId);
    reader.OptionalField(object, "selectPrizeSkinId", selectPrizeSkinId);
    reader.OptionalField(object, "acquiredSkinIds", acquiredSkinIds);
    reader.OptionalField(object, "newSkinIds", newSkinIds);
    reader.OptionalField(object, "isFirstPlayFinished", isFirstPlayFinished);
    reader.OptionalField(object, "isActiveVibrate", isActiveVibrate);
    reader.OptionalField(object, "isActiveAudio", isActiveAudio);
}

}  // namespace Data::Model
