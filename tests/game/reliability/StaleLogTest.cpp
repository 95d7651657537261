#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "../TestFolders.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/data/model/PlayerDataManager.h"

namespace fs = std::filesystem;
using Engine::LogLevel;

namespace {

constexpr uid_t kNobody = 65534;
const std::string kPlayersRecord =
    R"({"coin":4306,"highScore":12725,"totalPlayCount":40,"selectRingSkinId":1,"selectBackgroundSkinId":1001,)"
    R"("selectPrizeSkinId":2001,"acquiredSkinIds":[1,2,1001,2001,5,6],"isFirstPlayFinished":true})";

int Coins(const std::string& record) {
    const auto at = record.find("\"coin\":");
    return at == std::string::npos ? -1 : std::atoi(record.c_str() + at + 7);
}

// The record saved by a run that was killed, with the shared-memory file gone
// as well: its commits are in the log only, which needs that file to be read.
void SaveThenKillLeavingNoSharedMemory(const fs::path& data) {
    const pid_t child = ::fork();
    if (child == 0) {
        Engine::Log::SetEnabled(false);
        Engine::PrefStore store(data);
        store.SetString(PlayerDataManager::PlayerDataKey, kPlayersRecord);
        ::kill(::getpid(), SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    fs::remove(data / (std::string(Engine::PrefStore::kFileName) + "-shm"));
    ASSERT_GT(fs::file_size(data / (std::string(Engine::PrefStore::kFileName) + "-wal")), 0u);
}

// Runs `check` (0 when it holds) where permissions apply: as root, in a child
// that gave its rights away.
int AsOrdinaryUser(const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(90);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace

// A start on a read-only folder whose store has a log but no shared-memory
// file read as a new record, and once the folder could be written that new
// record went over the player's. Now the store is read from a private copy
// (the player plays on with their record, and saves land once the folder is
// writable); where not even a copy can be made, the run never writes over it.
TEST(StaleLogTest, AStoreThatCannotBeReadInPlaceIsNeverWrittenOver) {
    struct Case { const char* what; bool canCopy; int coinsLoaded; int coinsAfter; };
    const Case kCases[] = {
        {"a copy can be made", true, 4306, 4307},
        {"no copy can be made either", false, 0, 4306},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const fs::path data = TestFolders::FreshDirectory("stale-log");
        SaveThenKillLeavingNoSharedMemory(data);
        ::chown(data.c_str(), kNobody, kNobody);
        for (const auto& entry : fs::directory_iterator(data)) ::chown(entry.path().c_str(), kNobody, kNobody);
        ::chmod(data.c_str(), 0555);

        const int result = AsOrdinaryUser([&] {
            if (!c.canCopy) ::setenv("TMPDIR", data.c_str(), 1);  // read-only too
            Engine::LogCapture log;
            int loaded = -1;
            {
                Engine::PrefStore store(data);
                Engine::Prefs::Use(&store);
                PlayerDataManager player;
                loaded = player.Coin();
                player.AddCoin(1);
                player.Save();
                ::chmod(data.c_str(), 0755);  // the folder can be written again during the run
                player.Save();
                Engine::Prefs::Use(nullptr);
            }
            if (loaded != c.coinsLoaded) return 1;
            if (log.Count(LogLevel::Error, "cannot be read") == 0) return 2;
            return 0;
        });
        ::chmod(data.c_str(), 0755);
        EXPECT_EQ(result, 0) << "1: the wrong record was loaded; 2: nothing said why";
        Engine::PrefStore store(data);
        EXPECT_EQ(Coins(store.GetString(PlayerDataManager::PlayerDataKey)), c.coinsAfter);
        fs::remove_all(data);
    }
}
