#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/model/Player.h"
#include "game/shell/Singleton.h"

// Keeps the one player record. Every change goes through an operation here,
// which applies the game's limits and changes memory only; the caller saves.
class PlayerDataManager : public Singleton<PlayerDataManager> {
public:
    static constexpr int MaxCoin = 99999;
    static constexpr int MaxHighScore = 999999;
    static constexpr int MaxTotalScore = 50000;
    static constexpr int MaxTotalPlayCount = 100;
    static constexpr int DefaultRingSkinId = 1;
    static constexpr int DefaultBackgroundSkinId = 1001;
    static constexpr int DefaultPrizeSkinId = 2001;
    static constexpr int PresentIntervalHours = 6;
    static constexpr int PresentCoinNum = 50;

    // The skins every player owns from the start: the three defaults and skin 2.
    static constexpr std::array<int, 4> FirstSetupSkinIds = {1, 2, 1001, 2001};

    static constexpr const char* PlayerDataKey = "PlayerData";
    static constexpr const char* SkinMasterPath = "Data/SkinMaster";
    // A stored record that cannot be read is kept under this prefix plus a time stamp.
    static constexpr const char* CorruptKeyPrefix = "PlayerData.corrupt.";

    // Creates a new record, replaces it with the stored one if there is one,
    // and gives the player the starting skins.
    PlayerDataManager();

    // Every coin change as (balance before, balance after).
    Engine::Event<int, int> OnCoinUpdateListener;

    int Coin() const { return PlayerData.coin; }
    int HighScore() const { return PlayerData.highScore; }
    int TotalScore() const { return PlayerData.totalScore; }
    int TotalPlayCount() const { return PlayerData.totalPlayCount; }
    int LastLoginTime() const { return PlayerData.lastLoginTime; }
    int LoginBonusCount() const { return PlayerData.loginBonusCount; }
    const std::string& LastPresentReceivedTime() const { return PlayerData.lastPresentReceivedTime; }
    int LoginBonusAcquiredCount() const { return PlayerData.loginBonusAcquiredCount; }
    int SelectRingSkinId() const { return PlayerData.selectRingSkinId; }
    int SelectBackgroundSkinId() const { return PlayerData.selectBackgroundSkinId; }
    int SelectPrizeSkinId() const { return PlayerData.selectPrizeSkinId; }
    const std::vector<int>& AcquiredSkinIds() const { return PlayerData.acquiredSkinIds; }
    const std::vector<int>& NewSkinIds() const { return PlayerData.newSkinIds; }
    bool IsFirstPlayFinished() const { return PlayerData.isFirstPlayFinished; }
    bool IsActiveVibrate() const { return PlayerData.isActiveVibrate; }
    bool IsActiveAudio() const { return PlayerData.isActiveAudio; }

    // Logs "PlayerDataSaved:" only once the record is in the store; a write
    // that failed logs an error instead and is retried by the next save.
    void Save();
    bool IsLastSaveFailed() const { return isLastSaveFailed; }
    // Reads the stored record, once per run.
    void Load();

    int ConvertToCoinFromScore(int score) const;
    void AddCoin(int num);
    void SubtractCoin(int num);
    void UpdateHighScore(int score);
    void UpdateTotalScore(int score);
    void ProgressTotalPlayCount();

    bool IsNewSkinId(int skinId) const;
    std::vector<int> GetAllAcquiredSkinIds() const;
    void MergeNewSkinIds(const std::vector<int>& skinIds);
    void TransferSkinId(int targetNewSkinId);
    void SetRingSkinId(int skinId) { PlayerData.selectRingSkinId = skinId; }
    void SetBackgroundSkinId(int skinId) { PlayerData.selectBackgroundSkinId = skinId; }
    void SetPrizeSkinId(int skinId) { PlayerData.selectPrizeSkinId = skinId; }

    int GetBrowsedMovieCount(int skinId) const;
    void AddBrowsedMovieCount(int skinId);

    // A stored login date or present time later than now means the clock was
    // set back: each counts as now, once (one error, and the record saved),
    // so that the countdown on screen and the rule that pays always agree and
    // nothing waits longer than one interval from now. The title screen calls
    // it before it asks either rule.
    void HoldClockSetBack();
    bool IsAcquirebleLoginBonus() const;
    void ProgressLastLoginTime();

    void FinishFirstPlay() { PlayerData.isFirstPlayFinished = true; }
    void SwitchAudioActivity() { PlayerData.isActiveAudio = !PlayerData.isActiveAudio; }
    void SwitchVibrateActivity() { PlayerData.isActiveVibrate = !PlayerData.isActiveVibrate; }

    bool IsReceivablePresent() const;
    void ReceivePresent();

private:
    void FirstSetup();
    void SetCoin(long long coin);
    // Keeps unreadable stored text under a key of its own before anything can overwrite it.
    void KeepCorruptRecord(const std::string& text, const std::string& reason);
    void KeepRepairedRecord(const std::string& text, const std::vector<std::string>& repaired);
    // Stores the text under a new time-stamped key and returns the key.
    std::string KeepAside(const std::string& text);

    Data::Model::Player PlayerData;
    bool IsLoaded = false;
    bool isLastSaveFailed = false;
};
