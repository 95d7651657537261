#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "WideCatalogue.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/data/model/PlayerDataManager.h"

namespace fs = std::filesystem;
using Engine::LogLevel;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A record of several pages: the coins tell the saves apart.
std::string RecordWithCoins(int coins) {
    std::string skins;
    for (int id = 10000; id < 11500; ++id) {
        if (!skins.empty()) skins += ',';
        skins += std::to_string(id);
    }
    return R"({"coin":)" + std::to_string(coins) + R"(,"selectRingSkinId":1,"selectBackgroundSkinId":1001,"selectPrizeSkinId":2001,)"
           R"("acquiredSkinIds":[1,2,1001,2001],"newSkinIds":[)" + skins + "]}";
}

class CorruptStoreTest : public ::testing::Test {
protected:
    CorruptStoreTest()
        : directory_(fs::temp_directory_path() / ("ringtoss-corrupt-store-" + std::to_string(::getpid()))) {
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    ~CorruptStoreTest() override { fs::remove_all(directory_); }

    fs::path File(const char* suffix = "") const {
        return directory_ / (std::string(Engine::PrefStore::kFileName) + suffix);
    }

    // Saves the records in a child that is killed after the last, so the
    // store is left as a crash leaves it: the later commits only in its log.
    void SaveThenCrash(const std::vector<std::string>& records) {
        const pid_t child = ::fork();
        if (child == 0) {
            Engine::Log::SetEnabled(false);
            Engine::PrefStore store(directory_);
            for (const auto& record : records) store.SetString(PlayerDataManager::PlayerDataKey, record);
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GT(fs::file_size(File("-wal")), 0u);
    }

    void SaveAndClose(const std::string& record) {
        Engine::PrefStore store(directory_);
        store.SetString(PlayerDataManager::PlayerDataKey, record);
    }

    // A start of the game over the store as it is now: the coins it begins with.
    int StartAndReadCoins() {
        Engine::PrefStore store(directory_);
        Engine::Prefs::Use(&store);
        int coins = -1;
        {
            PlayerDataManager player;
            coins = player.Coin();
            player.AddCoin(1);
            player.Save();
            isWritable_ = store.GetString(PlayerDataManager::PlayerDataKey).find("\"coin\":" + std::to_string(coins + 1)) !=
                          std::string::npos;
        }
        Engine::Prefs::Use(nullptr);
        return coins;
    }

    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(directory_)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".broken-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
                kept.push_back(entry.path());
        }
        return kept;
    }

    fs::path directory_;
    // The records' long lists hold ids the game's catalogue lacks.
    Reliability::WideCatalogue catalogue_{directory_.string() + "-catalogue", 10000, 1500};
    bool isWritable_ = false;
};

struct FileDamage {
    const char* what;
    std::function<std::string(const std::string&)> damage;
};

}  // namespace

// The file itself broken: the game starts afresh with a working store, says
// so, and keeps the broken bytes beside it, unchanged, for a rescue by hand.
TEST_F(CorruptStoreTest, ABrokenStoreFileIsKeptAsideByteForByteAndTheGameStartsAfresh) {
    const FileDamage kDamages[] = {
        {"cut to half its length", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"its second page overwritten",
         [](const std::string& bytes) {
             std::string damaged = bytes;
             for (std::size_t i = 4096; i < 2 * 4096 && i < damaged.size(); ++i) damaged[i] = '\x5a';
             return damaged;
         }},
        {"its header garbled", [](const std::string& bytes) { return std::string(100, '\x01') + bytes.substr(100); }},
    };
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        SaveAndClose(RecordWithCoins(300));
        const std::string broken = damage.damage(ReadBytes(File()));
        WriteBytes(File(), broken);

        Engine::LogCapture log;
        EXPECT_EQ(StartAndReadCoins(), 0);
        EXPECT_TRUE(isWritable_) << "the new store takes saves";
        EXPECT_GE(log.Count(LogLevel::Error), 1);
        const auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), broken);
    }
}

// A cut or garbled log (a crash or a power cut inside a commit) loses that
// commit only: the one before it is read back whole.
TEST_F(CorruptStoreTest, ADamagedLogFallsBackToTheCommitBeforeIt) {
    const FileDamage kDamages[] = {
        {"the log cut short inside its last commit",
         [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1000); }},
        {"the last commit's bytes garbled",
         [](const std::string& bytes) {
             std::string damaged = bytes;
             for (std::size_t i = damaged.size() - 200; i < damaged.size(); ++i) damaged[i] = '\x00';
             return damaged;
         }},
    };
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        SaveThenCrash({RecordWithCoins(100), RecordWithCoins(200)});
        WriteBytes(File("-wal"), damage.damage(ReadBytes(File("-wal"))));

        Engine::LogCapture log;
        EXPECT_EQ(StartAndReadCoins(), 100);
        EXPECT_TRUE(isWritable_);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(KeptAside().empty());
    }
}
