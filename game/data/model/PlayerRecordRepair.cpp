/*
 * Corrects a player record in place, one field after another, and collects a line of text for each
 * correction it reports. Plain numbers are clamped first, then the skin lists are filtered, and
 * the equipped skins are checked last. The owned list must be filtered before the new list,
 * because the second pass excludes what the first one left. The helpers share the `repaired` list,
 * and its "PlayerData at name:" prefix is also how a later step finds out that a field was
 * reported before.
 */
#include "game/data/model/PlayerRecordRepair.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "game/data/master/SkinMaster.h"
#include "game/data/model/PlayerDataManager.h"

namespace {

using Data::Master::SkinMaster;
using Data::Model::Player;
using IdSet = std::unordered_set<int>;

// Writes and reports only when the clamp changes the number. A coin value of -5 becomes 0 with one
// line, while a value equal to either limit passes silently. std::clamp needs min to be no greater
// than max.
void ClampField(const char* name, int& value, int min, int max, std::vector<std::string>& repaired) {
    const int clamped = std::clamp(value, min, max);
    if (clamped == value) return;
    repaired.push_back("PlayerData at " + std::string(name) + ": " + std::to_string(value) + " is outside " +
                       std::to_string(min) + ".." + std::to_string(max) + "; it is now " + std::to_string(clamped));
    value = clamped;
}

// Keeps the first of each id that `isKnown` accepts and is not in `excluded`, in order.
template <class Item, class IdOf, class IsKnown>
void KeepKnownOnce(const char* name, std::vector<Item>& list, IdOf idOf, IsKnown isKnown, const IdSet& excluded,
                   std::vector<std::string>& repaired) {
    IdSet seen;
    std::vector<Item> kept;
    for (const Item& item : list) {
        const int id = idOf(item);
        // The insert comes last so that only accepted ids enter `seen`; its `second` is false for
        // a repeat. With 7 unknown, 3, 3, 7 leaves just 3 and reports two dropped.
        if (isKnown(id) && !excluded.count(id) && seen.insert(id).second) kept.push_back(item);
    }
    // Items are only ever left out, never reordered or changed, so equal sizes mean equal lists.
    if (kept.size() == list.size()) return;
    repaired.push_back("PlayerData at " + std::string(name) + ": " + std::to_string(list.size() - kept.size()) +
                       " ids that are repeated, owned already or not in the catalogue were dropped");
    list = std::move(kept);
}

// The closing colon is part of the match, so a line for "browsedMovieCounts.count" is not taken
// for one about "browsedMovieCounts". The prefix must stay the same as the one the other helpers
// write.
bool WasRepaired(const char* name, const std::vector<std::string>& repaired) {
    const std::string field = "PlayerData at " + std::string(name) + ":";
    return std::any_of(repaired.begin(), repaired.end(), [&](const std::string& line) { return line.starts_with(field); });
}

void EquipKnown(const char* name, int& skinId, int fallback, const IdSet* ofKind, std::vector<std::string>& repaired) {
    // 0 is a new record's value: a record without the key (of an earlier
    // build) equips the starting skin, with nothing to report.
    if (skinId == 0) {
        skinId = fallback;
        return;
    }
    // Without a set for the kind there is nothing to look the id up in, so any positive id is
    // accepted and a negative one falls back.
    const bool isKnown = ofKind ? ofKind->count(skinId) > 0 : skinId > 0;
    if (isKnown) return;
    // A field already named for its type gets no second line.
    if (WasRepaired(name, repaired)) {
        skinId = fallback;
        return;
    }
    repaired.push_back("PlayerData at " + std::string(name) + ": no skin " + std::to_string(skinId) +
                       " of that kind; the starting skin " + std::to_string(fallback) + " is equipped");
    skinId = fallback;
}

IdSet IdsOf(const SkinMaster& catalogue, SkinMaster::SkinType type) {
    const std::vector<int> ids = catalogue.GetSkinIdList(type);
    return IdSet(ids.begin(), ids.end());
}

}  // namespace

void PlayerRecordRepair::Repair(Player& player, const SkinMaster* catalogue, std::vector<std::string>& repaired) {
    using Manager = PlayerDataManager;
    ClampField("coin", player.coin, 0, Manager::MaxCoin, repaired);
    ClampField("highScore", player.highScore, 0, Manager::MaxHighScore, repaired);
    ClampField("totalScore", player.totalScore, 0, Manager::MaxTotalScore, repaired);
    ClampField("totalPlayCount", player.totalPlayCount, 0, Manager::MaxTotalPlayCount, repaired);
    ClampField("lastLoginTime", player.lastLoginTime, 0, 99991231, repaired);
    ClampField("loginBonusCount", player.loginBonusCount, 0, std::numeric_limits<int>::max(), repaired);
    ClampField("loginBonusAcquiredCount", player.loginBonusAcquiredCount, 0, std::numeric_limits<int>::max(),
               repaired);

    // These stay empty without a catalogue. Empty must not be read as "no skin exists", so
    // `isKnown` tests the catalogue pointer first and EquipKnown gets a null set.
    IdSet rings, backgrounds, prizes, all;
    if (catalogue) {
        rings = IdsOf(*catalogue, SkinMaster::SkinType::Ring);
        backgrounds = IdsOf(*catalogue, SkinMaster::SkinType::Background);
        prizes = IdsOf(*catalogue, SkinMaster::SkinType::Prize);
        for (const IdSet* kind : {&rings, &backgrounds, &prizes}) all.insert(kind->begin(), kind->end());
    }
    auto isKnown = [&](int id) { return !catalogue || all.count(id) > 0; };
    auto itself = [](int id) { return id; };
    KeepKnownOnce("acquiredSkinIds", player.acquiredSkinIds, itself, isKnown, {}, repaired);
    // A skin both new and owned is owned: it has been seen.
    const IdSet owned(player.acquiredSkinIds.begin(), player.acquiredSkinIds.end());
    // With 1 and 2 owned, a new list of 2, 5 becomes 5.
    KeepKnownOnce("newSkinIds", player.newSkinIds, itself, isKnown, owned, repaired);
    // For a skin listed twice the first entry wins with its own count; the counts are not added
    // up.
    KeepKnownOnce("browsedMovieCounts", player.browsedMovieCounts,
                  [](const Data::Model::BrowsedMovieCount& entry) { return entry.skinId; }, isKnown, {}, repaired);
    // Clamped after the filter, so entries already dropped add no lines of their own.
    for (auto& entry : player.browsedMovieCounts)
        ClampField("browsedMovieCounts.count", entry.count, 0, std::numeric_limits<int>::max(), repaired);

    EquipKnown("selectRingSkinId", player.selectRingSkinId, Manager::DefaultRingSkinId, catalogue ? &rings : nullptr,
               repaired);
    EquipKnown("selectBackgroundSkinId", player.selectBackgroundSkinId, Manager::DefaultBackgroundSkinId,
               catalogue ? &backgrounds : nullptr, repaired);
    EquipKnown("selectPrizeSkinId", player.selectPrizeSkinId, Manager::DefaultPrizeSkinId,
               catalogue ? &prizes : nullptr, repaired);
}
