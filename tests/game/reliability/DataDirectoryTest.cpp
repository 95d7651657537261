#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../TestFolders.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/data/model/PlayerDataManager.h"

namespace fs = std::filesystem;
using Engine::LogLevel;

namespace {

constexpr uid_t kNobody = 65534;

using TestFolders::FreshDirectory;

// The player's record as the game stores it, read by a store of its own.
std::string StoredRecord(const fs::path& directory) {
    Engine::PrefStore store(directory);
    return store.GetString(PlayerDataManager::PlayerDataKey);
}

int StoredCoins(const fs::path& directory) {
    const std::string record = StoredRecord(directory);
    const auto at = record.find("\"coin\":");
    return at == std::string::npos ? -1 : std::stoi(record.substr(at + 7));
}

// A run of the game's record over `directory`: the store opens, the manager
// loads, then `play` changes and saves. It ends with the store closed.
void PlayARun(const fs::path& directory, const std::function<void(PlayerDataManager&)>& play) {
    Engine::PrefStore store(directory);
    Engine::Prefs::Use(&store);
    {
        PlayerDataManager player;
        play(player);
    }
    Engine::Prefs::Use(nullptr);
}

void SaveCoins(const fs::path& directory, int coins) {
    PlayARun(directory, [coins](PlayerDataManager& player) {
        player.AddCoin(coins - player.Coin());
        player.Save();
    });
}

// Runs `check` (0 when it holds) as a user the permissions apply to: root
// ignores them, so as root it runs in a child that gave its rights away.
int AsOrdinaryUser(const std::function<int()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(90);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A tmpfs of 256 KiB (the store alone takes some 60 KiB) mounted over a fresh directory while it lives.
class SmallDisk {
public:
    SmallDisk() : directory_(FreshDirectory("small-disk")) {
        isMounted_ = ::mount("tmpfs", directory_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallDisk() {
        if (isMounted_) ::umount2(directory_.c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return isMounted_; }
    fs::path Data() const { return directory_ / "data"; }

    // Fills what is left with one file; true when the disk is then full.
    bool Fill() {
        std::FILE* filler = std::fopen((directory_ / "filler").c_str(), "wb");
        if (!filler) return false;
        const std::vector<char> block(1024, 'x');
        std::size_t written = 0;
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) written += block.size();
        const bool isFull = std::fflush(filler) != 0 || errno == ENOSPC;
        std::fclose(filler);
        return isFull || written > 0;
    }
    void Empty() { fs::remove(directory_ / "filler"); }

private:
    fs::path directory_;
    bool isMounted_ = false;
};

}  // namespace

TEST(DataDirectoryTest, AReadOnlyDirectoryStillLoadsTheSavedRecordAndNeverOverwritesItWithANewOne) {
    const fs::path data = FreshDirectory("read-only");
    SaveCoins(data, 120);
    ASSERT_EQ(StoredCoins(data), 120);
    ::chown(data.c_str(), kNobody, kNobody);
    for (const auto& entry : fs::directory_iterator(data)) ::chown(entry.path().c_str(), kNobody, kNobody);
    ::chmod(data.c_str(), 0555);

    // The run starts on the read-only directory, plays and saves, and the
    // directory becomes writable again before its next save.
    const int result = AsOrdinaryUser([&data] {
        Engine::LogCapture log;
        int coins = -1;
        PlayARun(data, [&](PlayerDataManager& player) {
            coins = player.Coin();
            player.AddCoin(5);
            player.Save();
            ::chmod(data.c_str(), 0755);
            player.AddCoin(1);
            player.Save();
        });
        if (coins != 120) return 1;
        if (log.Count(LogLevel::Error, "Preference store") == 0) return 2;
        return 0;
    });
    ::chmod(data.c_str(), 0755);
    EXPECT_EQ(result, 0) << "1: the saved record was not loaded; 2: the failed save was not reported";
    EXPECT_EQ(StoredCoins(data), 126);
    fs::remove_all(data);
}

TEST(DataDirectoryTest, ASaveOnAFullDiskFailsLoudlyKeepsTheSavedRecordAndLandsOnceThereIsRoom) {
    SmallDisk disk;
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small tmpfs needs root (CAP_SYS_ADMIN)";
    Engine::PrefStore store(disk.Data());
    Engine::Prefs::Use(&store);
    std::optional<PlayerDataManager> player;
    player.emplace();
    player->AddCoin(100);
    player->Save();
    const std::string saved = StoredRecord(disk.Data());
    ASSERT_NE(saved.find("\"coin\":100"), std::string::npos);

    ASSERT_TRUE(disk.Fill());
    Engine::LogCapture log;
    player->AddCoin(50);
    std::vector<int> manySkins;  // a record of several pages needs room the disk has not got
    for (int id = 10000; id < 11500; ++id) manySkins.push_back(id);
    player->MergeNewSkinIds(manySkins);
    player->Save();
    EXPECT_GE(log.Count(LogLevel::Error, "could not write \"PlayerData\""), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 0) << "a failed save is not reported as done";
    EXPECT_EQ(player->Coin(), 150);
    EXPECT_EQ(StoredRecord(disk.Data()), saved) << "the record on disk is the last one saved";

    disk.Empty();
    player->Save();
    player.reset();
    Engine::Prefs::Use(nullptr);
    EXPECT_EQ(StoredCoins(disk.Data()), 150);
}

TEST(DataDirectoryTest, AStartOnAFullDiskLoadsTheSavedRecord) {
    SmallDisk disk;
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small tmpfs needs root (CAP_SYS_ADMIN)";
    SaveCoins(disk.Data(), 80);
    ASSERT_TRUE(disk.Fill());
    int coins = -1;
    PlayARun(disk.Data(), [&coins](PlayerDataManager& player) {
        coins = player.Coin();
        player.AddCoin(1);
        player.Save();
    });
    EXPECT_EQ(coins, 80);
    disk.Empty();
    EXPECT_EQ(StoredCoins(disk.Data()), 80) << "the saved record is whole; the failed save of this run is gone with it";
}
