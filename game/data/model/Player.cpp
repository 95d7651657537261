/*
 * Writes the player record as JSON text and reads it back, tolerating damage. ReadRepairing parses
 * the text and then reads each field with a reader of its own, collecting one line per field that
 * had to be repaired. FromJsonText runs the same reading but turns any repair into a failure. The
 * key names appear once in the writer and once in the reader, so a new field has to be added to
 * both under the same name.
 */
#include "game/data/model/Player.h"

#include <cstddef>
#include <string_view>

#include "game/data/JsonReader.h"

namespace Data::Model {

std::string Player::ToJsonText() const {
    nlohmann::ordered_json movies = nlohmann::ordered_json::array();
    for (const auto& entry : browsedMovieCounts) movies.push_back(entry.ToJson());

    // ordered_json keeps the keys in the order they are added, where the plain json type would
    // sort them by name; the order of these lines is therefore the order in the stored text.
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

namespace {

// Reads one field on its own, so that its error touches nothing else.
template <class T>
void ReadField(const nlohmann::json& object, std::string_view key, T& out, std::vector<std::string>& repaired) {
    // A reader shared between fields would stay failed after the first error, and every later
    // field would then be reported as repaired too.
    Data::JsonReader reader("PlayerData");
    reader.OptionalField(object, key, out);
    if (!reader.Ok()) repaired.push_back(reader.Error() + "; it keeps the new record's value");
}

// A list keeps the items that read; one line names the field if any did not.
template <class T>
void ReadList(const nlohmann::json& object, std::string_view key, std::vector<T>& out,
              std::vector<std::string>& repaired) {
    auto found = object.find(key);
    // A missing key is not a repair: the list stays as the new record has it and no line is added,
    // so older text without this key still passes FromJsonText.
    if (found == object.end()) return;
    if (!found->is_array()) {
        repaired.push_back("PlayerData at " + std::string(key) + ": expected an array; it is left empty");
        return;
    }
    std::vector<T> items;
    items.reserve(found->size());
    std::string firstError;
    for (std::size_t i = 0; i < found->size(); ++i) {
        // Each item gets a fresh reader for the same reason as each field: one bad item must not
        // make the good ones after it look bad. For example, [1, "x", 3] read as numbers keeps 1
        // and 3 and reports the item at index 1.
        Data::JsonReader reader("PlayerData");
        T item{};
        reader.ReadItem((*found)[i], key, i, item);
        if (reader.Ok()) items.push_back(std::move(item));
        else if (firstError.empty()) firstError = reader.Error();
    }
    // Only the first error is reported, so a list with many bad items still adds a single line.
    if (!firstError.empty()) repaired.push_back(firstError + "; the items that read are kept");
    out = std::move(items);
}

}  // namespace

std::optional<Player> Player::ReadRepairing(const std::string& text, std::string& error,
                                            std::vector<std::string>& repaired) {
    // With exceptions off, text that does not parse gives a discarded value instead of throwing;
    // the next test has to come before any use of it.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        error = json.is_discarded() ? "PlayerData: not valid JSON" : "PlayerData: expected an object";
        return std::nullopt;
    }
    // Starts from the defaults in the struct, which are what a missing or unreadable field keeps.
    Player player;
    ReadField(json, "coin", player.coin, repaired);
    ReadField(json, "highScore", player.highScore, repaired);
    ReadField(json, "totalScore", player.totalScore, repaired);
    ReadField(json, "totalPlayCount", player.totalPlayCount, repaired);
    ReadList(json, "browsedMovieCounts", player.browsedMovieCounts, repaired);
    ReadField(json, "lastLoginTime", player.lastLoginTime, repaired);
    ReadField(json, "loginBonusCount", player.loginBonusCount, repaired);
    ReadField(json, "lastPresentReceivedTime", player.lastPresentReceivedTime, repaired);
    ReadField(json, "loginBonusAcquiredCount", player.loginBonusAcquiredCount, repaired);
    ReadField(json, "selectRingSkinId", player.selectRingSkinId, repaired);
    ReadField(json, "selectBackgroundSkinId", player.selectBackgroundSkinId, repaired);
    ReadField(json, "selectPrizeSkinId", player.selectPrizeSkinId, repaired);
    ReadList(json, "acquiredSkinIds", player.acquiredSkinIds, repaired);
    ReadList(json, "newSkinIds", player.newSkinIds, repaired);
    ReadField(json, "isFirstPlayFinished", player.isFirstPlayFinished, repaired);
    ReadField(json, "isActiveVibrate", player.isActiveVibrate, repaired);
    ReadField(json, "isActiveAudio", player.isActiveAudio, repaired);
    return player;
}

std::optional<Player> Player::FromJsonText(const std::string& text, std::string& error) {
    std::vector<std::string> repaired;
    auto player = ReadRepairing(text, error, repaired);
    // Without a player, ReadRepairing has already set the error; without repairs, the player is
    // whole. Either way the result can be passed on as it is.
    if (!player || repaired.empty()) return player;
    // The error has room for one cause, so the first repaired field stands for the rest.
    error = repaired.front();
    return std::nullopt;
}

}  // namespace Data::Model
