/*
 * Holds the player record in memory and applies the game's rules to it: limits on coins and
 * scores, ownership of skins, and the timing of the login bonus and the present. Construction
 * loads the stored text, repairs it or sets it aside, and then makes sure the starting skins are
 * owned. Later changes go to memory and reach the store when Save is called; only loading a
 * repaired record, the first setup and a clock correction save by themselves. A skin is first
 * listed as new and moves to the acquired list through TransferSkinId.
 */
#include "game/data/model/PlayerDataManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/PrefStore.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerRecordRepair.h"
#include "game/shell/DateTimeUtility.h"
#include "game/shell/ListExtensions.h"

namespace {

// Takes a span so that the record's vectors and the constant array of starting skins can both be
// searched.
bool Contains(std::span<const int> list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Appends the ids of `from` that `to` does not hold yet, in their order.
void AppendMissing(std::vector<int>& to, std::span<const int> from) {
    for (int id : from)
        if (!Contains(to, id)) to.push_back(id);
}

// Keeps the first of each repeated id and the order, so 3, 1, 3 becomes 3, 1.
std::vector<int> WithoutRepeats(const std::vector<int>& list) {
    std::vector<int> unique;
    AppendMissing(unique, list);
    return unique;
}

// Sums are taken in 64 bits so that no amount can wrap a count past its limits.
int ClampWide(long long value, int min, int max) {
    return static_cast<int>(std::clamp<long long>(value, min, max));
}

int SaturatingIncrement(int value) {
    return value == std::numeric_limits<int>::max() ? value : value + 1;
}

// "yyyy/MM/dd HH:mm:ss", 24-hour clock.
std::string FormatPresentTime(const Engine::LocalDateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

// Gives 14 digits without separators, such as 20300405060708, so that it can be part of a storage
// key.
std::string FormatTimeStamp(const Engine::LocalDateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

}  // namespace

PlayerDataManager::PlayerDataManager() {
    // Load has to come first: FirstSetup looks at the acquired skins and may save, which would
    // overwrite a stored record not yet read.
    Load();
    FirstSetup();
}

void PlayerDataManager::Save() {
    std::string json = PlayerData.ToJsonText();
    isLastSaveFailed = !Engine::Prefs::SetString(PlayerDataKey, json);
    if (isLastSaveFailed) {
        Engine::Log::Error("The player record was not saved; it is kept in memory and the next save tries again");
        return;
    }
    Engine::Log::Record(Engine::LogLevel::Warning, "PlayerDataSaved:" + json);
}

void PlayerDataManager::Load() {
    if (IsLoaded) return;
    std::string text = Engine::Prefs::GetString(PlayerDataKey, "");
    // Empty text means there is no record to read; the new one in memory stays and IsLoaded
    // remains false.
    if (text.empty()) return;
    std::string error;
    std::vector<std::string> repaired;
    std::optional<Data::Model::Player> stored = Data::Model::Player::ReadRepairing(text, error, repaired);
    if (!stored) return KeepCorruptRecord(text, error);
    IsLoaded = true;
    PlayerData = std::move(*stored);
    Engine::Log::Record(Engine::LogLevel::Warning, "PlayerDataLoaded:" + text);
    // Runs after the fields are read and adds its lines to the same list, so both kinds of repair
    // are logged and saved together. The temporary shared pointer lives until the call ends, which
    // keeps the raw pointer valid during it.
    PlayerRecordRepair::Repair(PlayerData, MasterDataManager::Instance().Load<Data::Master::SkinMaster>(
                                               SkinMasterPath, true).get(), repaired);
    if (!repaired.empty()) KeepRepairedRecord(text, repaired);
}

// The original text stays beside the repaired record, which is saved at once,
// so that what was changed can still be seen and undone by hand.
void PlayerDataManager::KeepRepairedRecord(const std::string& text, const std::vector<std::string>& repaired) {
    // The copy must be made before Save, which writes the repaired record over the original text.
    const std::string key = KeepAside(text);
    for (const std::string& line : repaired) Engine::Log::Error("The stored player record was repaired: " + line);
    Engine::Log::Error("The stored player record as it was is kept under \"" + key + "\"");
    Save();
}

void PlayerDataManager::KeepCorruptRecord(const std::string& text, const std::string& reason) {
    // The copy must be made here, during Load, because FirstSetup then finds no skins in the new
    // record and saves it under the original key.
    const std::string key = KeepAside(text);
    Engine::Log::Error("The stored player record cannot be read (" + reason + "); it is kept under \"" + key +
                       "\" and the game starts with a new record");
}

std::string PlayerDataManager::KeepAside(const std::string& text) {
    const std::string stamped = CorruptKeyPrefix + FormatTimeStamp(Engine::Clock::Now());
    std::string key = stamped;
    // Two records set aside within the same second would share a stamp; the second gets ".2", the
    // third ".3", so neither replaces the one before.
    for (int suffix = 2; Engine::Prefs::HasKey(key); ++suffix) key = stamped + "." + std::to_string(suffix);
    Engine::Prefs::SetString(key, text);
    return key;
}

void PlayerDataManager::FirstSetup() {
    auto& acquired = PlayerData.acquiredSkinIds;
    bool hasEveryStartingSkin = std::all_of(FirstSetupSkinIds.begin(), FirstSetupSkinIds.end(),
                                            [&](int id) { return Contains(acquired, id); });
    // This is the usual way out on later runs. Below it, one missing starting skin is enough to
    // add what is missing and to reset all three selections to the defaults.
    if (!ExtensionMethods::ListExtensions::IsNullOrEmpty(&acquired) && hasEveryStartingSkin) return;

    acquired = WithoutRepeats(acquired);
    AppendMissing(acquired, FirstSetupSkinIds);
    // A starting skin waiting as new is owned now, not both.
    std::erase_if(PlayerData.newSkinIds, [](int id) { return Contains(FirstSetupSkinIds, id); });
    PlayerData.selectRingSkinId = DefaultRingSkinId;
    PlayerData.selectBackgroundSkinId = DefaultBackgroundSkinId;
    PlayerData.selectPrizeSkinId = DefaultPrizeSkinId;
    Save();
}

int PlayerDataManager::ConvertToCoinFromScore(int score) const {
    // Ten points make one coin and the remainder is dropped, so a score of 57 gives 5.
    return static_cast<int>(std::floor(static_cast<float>(score) * 0.1f));
}

void PlayerDataManager::SetCoin(long long coin) {
    int before = PlayerData.coin;
    PlayerData.coin = ClampWide(coin, 0, MaxCoin);
    // The listener runs after the new balance is stored, so it can read Coin() and get the same
    // value. It also runs when clamping leaves the balance unchanged.
    OnCoinUpdateListener.Invoke(before, PlayerData.coin);
}

void PlayerDataManager::AddCoin(int num) {
    SetCoin(static_cast<long long>(PlayerData.coin) + num);
}

void PlayerDataManager::SubtractCoin(int num) {
    long long remaining = static_cast<long long>(PlayerData.coin) - num;
    // A price above the balance takes nothing and raises no event: with 30 coins, subtracting 50
    // leaves 30. The caller gets no result, so it has to check the balance beforehand.
    if (remaining < 0) return;
    SetCoin(remaining);
}

void PlayerDataManager::UpdateHighScore(int score) {
    if (score > PlayerData.highScore) PlayerData.highScore = std::min(score, MaxHighScore);
}

void PlayerDataManager::UpdateTotalScore(int score) {
    // The total stops at its limit: 49990 plus 20 is stored as 50000.
    PlayerData.totalScore = ClampWide(static_cast<long long>(PlayerData.totalScore) + score, 0, MaxTotalScore);
}

void PlayerDataManager::ProgressTotalPlayCount() {
    PlayerData.totalPlayCount = static_cast<int>(
        std::min<long long>(static_cast<long long>(PlayerData.totalPlayCount) + 1, MaxTotalPlayCount));
}

bool PlayerDataManager::IsNewSkinId(int skinId) const {
    return Contains(PlayerData.newSkinIds, skinId);
}

std::vector<int> PlayerDataManager::GetAllAcquiredSkinIds() const {
    std::vector<int> all = WithoutRepeats(PlayerData.acquiredSkinIds);
    AppendMissing(all, PlayerData.newSkinIds);
    return all;
}

void PlayerDataManager::MergeNewSkinIds(const std::vector<int>& skinIds) {
    // One owned id rejects the whole list: the callers never mix owned skins in,
    // so such a list is a caller fault and nothing of it is trusted.
    bool hasOwned = std::any_of(skinIds.begin(), skinIds.end(),
                                [&](int id) { return Contains(PlayerData.acquiredSkinIds, id); });
    if (hasOwned) {
        Engine::Log::Error("既に登録済みのskinID");
        return;
    }
    auto& newIds = PlayerData.newSkinIds;
    // Repeats already in the record are removed too, so the list holds each id once after a merge.
    newIds = WithoutRepeats(newIds);
    AppendMissing(newIds, skinIds);
}

void PlayerDataManager::TransferSkinId(int targetNewSkinId) {
    auto& newIds = PlayerData.newSkinIds;
    auto found = std::find(newIds.begin(), newIds.end(), targetNewSkinId);
    if (found == newIds.end()) {
        Engine::Log::Error("未取得のskinID");
        return;
    }
    if (Contains(PlayerData.acquiredSkinIds, targetNewSkinId)) {
        Engine::Log::Error("既に登録済みのskinID");
        return;
    }
    // The iterator points into newSkinIds, so adding to the other list leaves it valid. Both
    // checks come before this line, so a rejected transfer changes neither list.
    PlayerData.acquiredSkinIds.push_back(targetNewSkinId);
    newIds.erase(found);
}

int PlayerDataManager::GetBrowsedMovieCount(int skinId) const {
    for (const auto& entry : PlayerData.browsedMovieCounts)
        if (entry.skinId == skinId) return entry.count;
    return 0;
}

void PlayerDataManager::AddBrowsedMovieCount(int skinId) {
    for (auto& entry : PlayerData.browsedMovieCounts) {
        if (entry.skinId != skinId) continue;
        entry.count = SaturatingIncrement(entry.count);
        return;
    }
    // A skin gets its entry with its first video; until then GetBrowsedMovieCount answers 0.
    PlayerData.browsedMovieCounts.push_back({skinId, 1});
}

bool PlayerDataManager::IsAcquirebleLoginBonus() const {
    int today = Util::DateTimeUtility::ToYMDIntTime(Engine::Clock::Now());
    // Only the sign of the difference counts, as these are dates written as numbers: from 20300131
    // to 20300201 it is 70, not 1, but still above 0. A value below 1 means no bonus was ever
    // taken.
    return PlayerData.lastLoginTime < 1 || today - PlayerData.lastLoginTime > 0;
}

void PlayerDataManager::ProgressLastLoginTime() {
    PlayerData.lastLoginTime = Util::DateTimeUtility::ToYMDIntTime(Engine::Clock::Now());
    // The count has no upper limit; it only stops short of wrapping round.
    PlayerData.loginBonusCount = SaturatingIncrement(PlayerData.loginBonusCount);
}

void PlayerDataManager::HoldClockSetBack() {
    // The clock is read once, so the date and the time are judged against the same moment even
    // around midnight.
    const Engine::LocalDateTime now = Engine::Clock::Now();
    bool isHeld = false;
    const int today = Util::DateTimeUtility::ToYMDIntTime(now);
    if (PlayerData.lastLoginTime > today) {
        Engine::Log::Error("The last login bonus date " + std::to_string(PlayerData.lastLoginTime) +
                           " is after today; the clock was set back, so it counts as taken today");
        PlayerData.lastLoginTime = today;
        isHeld = true;
    }
    const std::optional<Engine::LocalDateTime> received = Engine::LocalDateTime::Parse(PlayerData.lastPresentReceivedTime);
    // An empty or unreadable time is skipped here; IsReceivablePresent treats both as never taken.
    if (received && received->ToSeconds() > now.ToSeconds()) {
        Engine::Log::Error("The last present time " + PlayerData.lastPresentReceivedTime +
                           " is later than now; the clock was set back, so it counts as taken now");
        PlayerData.lastPresentReceivedTime = FormatPresentTime(now);
        isHeld = true;
    }
    // One save covers both corrections, and none is made when nothing was changed.
    if (isHeld) Save();
}

bool PlayerDataManager::IsReceivablePresent() const {
    const std::string& last = PlayerData.lastPresentReceivedTime;
    if (last.empty()) return true;
    std::optional<Engine::LocalDateTime> received = Engine::LocalDateTime::Parse(last);
    if (!received) {
        Engine::Log::Error("The stored present time \"" + last + "\" cannot be read; the present counts as never taken");
        return true;
    }
    return Util::DateTimeUtility::IsOverHours(*received, PresentIntervalHours);
}

void PlayerDataManager::ReceivePresent() {
    // The time is set before the coins are added, so a coin listener already sees the present as
    // taken. The caller has to save afterwards to keep both.
    PlayerData.lastPresentReceivedTime = FormatPresentTime(Engine::Clock::Now());
    AddCoin(PresentCoinNum);
}
