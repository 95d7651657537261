// The player record as the store hands it back: any text either reads as a
// record or is refused with a reason, a record read writes back to text that
// reads the same, and the manager loads it and runs its operations within
// the game's limits.
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/PrefStore.h"
#include "game/data/model/Player.h"
#include "game/data/model/PlayerDataManager.h"

namespace {

// Corrupt records are kept under time-stamped keys: a new store now and then
// keeps the file small.
constexpr int kRunsPerStore = 2000;

// Every run saves: in memory (/dev/shm) a save costs no disk flush.
std::filesystem::path StoreDirectory() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                                     : std::filesystem::temp_directory_path();
    return base / ("ringtoss-fuzz-record-" + std::to_string(::getpid()));
}

class FuzzStore {
public:
    FuzzStore() : directory_(StoreDirectory()) {}
    ~FuzzStore() {
        Engine::Prefs::Use(nullptr);
        store_.reset();
        std::filesystem::remove_all(directory_);
    }
    void Next() {
        if (runs_++ % kRunsPerStore != 0) return;
        Engine::Prefs::Use(nullptr);
        store_.reset();
        std::filesystem::remove_all(directory_);
        store_ = std::make_unique<Engine::PrefStore>(directory_);
        Engine::Prefs::Use(store_.get());
    }

private:
    std::filesystem::path directory_;
    std::unique_ptr<Engine::PrefStore> store_;
    long runs_ = 0;
};

void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckRoundTrip(const std::string& text) {
    std::string error;
    const auto player = Data::Model::Player::FromJsonText(text, error);
    if (!player) {
        Require(!error.empty());
        return;
    }
    const std::string written = player->ToJsonText();
    const auto again = Data::Model::Player::FromJsonText(written, error);
    Require(again && again->ToJsonText() == written);
}

// Every operation the game calls, once, over whatever record was loaded.
void RunOperations(PlayerDataManager& player) {
    player.IsReceivablePresent();
    player.IsAcquirebleLoginBonus();
    player.GetAllAcquiredSkinIds();
    if (!player.NewSkinIds().empty()) player.TransferSkinId(player.NewSkinIds().front());
    player.MergeNewSkinIds({7, 7, 2001});
    player.AddBrowsedMovieCount(player.SelectRingSkinId());
    player.GetBrowsedMovieCount(player.SelectRingSkinId());
    player.UpdateHighScore(INT_MAX);
    player.UpdateTotalScore(INT_MAX);
    player.ProgressTotalPlayCount();
    player.ProgressLastLoginTime();
    player.ReceivePresent();
    player.SubtractCoin(INT_MAX);
    player.AddCoin(INT_MAX);
    Require(player.Coin() == PlayerDataManager::MaxCoin);
    Require(player.HighScore() <= PlayerDataManager::MaxHighScore || player.HighScore() == INT_MAX);
    Require(player.TotalScore() >= 0 && player.TotalScore() <= PlayerDataManager::MaxTotalScore);
    Require(player.TotalPlayCount() <= PlayerDataManager::MaxTotalPlayCount);
    Require(player.IsReceivablePresent() == false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzStore store;
    static std::int64_t second = Engine::LocalDateTime{2026, 1, 1, 12, 0, 0}.ToSeconds();
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(text);

    store.Next();
    Engine::Clock::Set(Engine::LocalDateTime::FromSeconds(++second));
    Engine::Prefs::SetString(PlayerDataManager::PlayerDataKey, text);
    PlayerDataManager player;
    RunOperations(player);
    Engine::Log::ClearErrors();
    return 0;
}
