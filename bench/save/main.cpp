// Times PlayerDataManager.Save, the whole record through the preference store
// (a committed SQLite transaction in a write-ahead log, synchronous FULL),
// against a raw write and fsync of the same bytes over a file in the same
// directory, the least a durable save can cost. Prints the medians and their
// ratio (goal <= 2), and for scale a naive save that rewrites the file
// (truncate, write, fsync), which changes the file's size as the log does.
// Then the cost against the record's size: a record of 1 KB to 350 KB (a
// player with every skin and long lists) written through the same store,
// each beside a write and fsync of its own bytes (goal at 70 KB <= 2).
//   bench_save [--saves N] [--dir DIR]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"
#include "game/data/model/PlayerDataManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRound = 10;
constexpr int kWarmUp = 20;
constexpr int kSizedSaves = 100;
constexpr std::size_t kRecordSizes[] = {1024, 8 * 1024, 70 * 1024, 350 * 1024};
constexpr std::size_t kGoalSize = 70 * 1024;

double Now() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Stats {
    double median = 0, p90 = 0;
};

Stats Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values[values.size() * 9 / 10]};
}

// A record as a player's looks after a few weeks: skins owned, some new, videos watched.
void PlayAFewWeeks(PlayerDataManager& player) {
    std::vector<int> won;
    for (int id = 3; id <= 14; ++id) won.push_back(id);
    for (int id = 1002; id <= 1006; ++id) won.push_back(id);
    player.MergeNewSkinIds(won);
    for (int id : won)
        if (id % 4 != 0) player.TransferSkinId(id);
    for (int id : {5, 9, 1004}) player.AddBrowsedMovieCount(id);
    player.AddCoin(4321);
    player.UpdateHighScore(12345);
    player.UpdateTotalScore(23456);
    for (int play = 0; play < 37; ++play) player.ProgressTotalPlayCount();
}

// A record's text of `bytes` bytes, different for every `n`, as JSON of long id lists looks.
std::string RecordOfSize(std::size_t bytes, int n) {
    std::string text = "{\"coin\":" + std::to_string(n) + ",\"newSkinIds\":[";
    for (int id = 0; text.size() + 12 < bytes; ++id) text += std::to_string(1000000 + id) + ",";
    text.resize(bytes - 2, '0');
    return text + "]}";
}

double WriteAndSync(int file, const std::string& bytes) {
    const double start = Now();
    const bool ok = ::pwrite(file, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) && ::fsync(file) == 0;
    const double elapsed = Now() - start;
    if (!ok) std::exit(1);
    return elapsed;
}

// The store's save of a record of each size beside a write and fsync of the same bytes, alternating.
void PrintCostBySize(const fs::path& dir) {
    std::printf("save: the store against write + fsync of the same bytes, by record size (%d each)\n", kSizedSaves);
    for (const std::size_t size : kRecordSizes) {
        const fs::path here = dir / ("sized-" + std::to_string(size));
        fs::create_directories(here);
        std::vector<double> storeTimes, rawTimes;
        {
            Engine::PrefStore store(here);
            const int raw = ::open((here / "raw-record.json").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            for (int n = 0; n < kWarmUp + kSizedSaves; ++n) {
                const std::string record = RecordOfSize(size, n);
                const double start = Now();
                if (!store.SetString("PlayerData", record)) std::exit(1);
                const double stored = Now() - start;
                const double written = WriteAndSync(raw, record);
                if (n < kWarmUp) continue;
                storeTimes.push_back(stored);
                rawTimes.push_back(written);
            }
            ::close(raw);
        }
        const Stats stored = Summarise(storeTimes), written = Summarise(rawTimes);
        std::printf("  %4zu KB  store %7.3f ms  write + fsync %7.3f ms  ratio %5.2f%s\n", size / 1024, stored.median,
                    written.median, stored.median / written.median, size == kGoalSize ? "  (goal <= 2)" : "");
    }
}

// Save's log line goes where the game's stderr goes; here nowhere, at the cost of its write.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::close(quiet);
    }
    ~QuietStderr() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

}  // namespace

int main(int argc, char** argv) {
    int saves = 500;
    fs::path dir = fs::temp_directory_path() / ("ringtoss-bench-save-" + std::to_string(::getpid()));
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--saves") saves = std::max(kRound, std::atoi(argv[i + 1]));
        else if (arg == "--dir") dir = fs::path(argv[i + 1]) / ("ringtoss-bench-save-" + std::to_string(::getpid()));
    }
    fs::remove_all(dir);
    fs::create_directories(dir);

    std::vector<double> saveTimes, rawTimes, rewriteTimes;
    std::size_t bytes = 0;
    {
        QuietStderr quiet;
        Engine::PrefStore store(dir);
        Engine::Prefs::Use(&store);
        PlayerDataManager player;
        PlayAFewWeeks(player);
        player.Save();
        const std::string record = store.GetString(PlayerDataManager::PlayerDataKey);
        bytes = record.size();

        const int raw = ::open((dir / "raw-record.json").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        auto timeSave = [&](int n) {
            player.AddCoin(n % 2 ? 1 : -1);  // every save writes a changed record
            const double start = Now();
            player.Save();
            return Now() - start;
        };
        auto timeRaw = [&] {
            const double start = Now();
            const bool ok = ::pwrite(raw, record.data(), record.size(), 0) == static_cast<ssize_t>(record.size()) &&
                            ::fsync(raw) == 0;
            const double elapsed = Now() - start;
            if (!ok) std::exit(1);
            return elapsed;
        };
        auto timeRewrite = [&] {
            const double start = Now();
            const int file = ::open((dir / "rewritten-record.json").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const bool ok = ::write(file, record.data(), record.size()) == static_cast<ssize_t>(record.size()) &&
                            ::fsync(file) == 0;
            ::close(file);
            const double elapsed = Now() - start;
            if (!ok) std::exit(1);
            return elapsed;
        };
        for (int i = 0; i < kWarmUp; ++i) {
            timeSave(i);
            timeRaw();
            timeRewrite();
        }
        for (int done = 0; done < saves; done += kRound)
            for (int i = 0; i < kRound; ++i) {
                saveTimes.push_back(timeSave(i));
                rawTimes.push_back(timeRaw());
                rewriteTimes.push_back(timeRewrite());
            }
        ::close(raw);
        Engine::Prefs::Use(nullptr);
    }

    const Stats save = Summarise(saveTimes), raw = Summarise(rawTimes), rewrite = Summarise(rewriteTimes);
    std::printf("save: PlayerDataManager.Save against write + fsync of the same %zu bytes, %zu each, in %s\n", bytes,
                saveTimes.size(), dir.parent_path().c_str());
    std::printf("  write + fsync            %7.3f ms median  (90%%: %.3f)\n", raw.median, raw.p90);
    std::printf("  PlayerDataManager.Save   %7.3f ms median  (90%%: %.3f)\n", save.median, save.p90);
    std::printf("  ratio                    %7.2f           (goal <= 2)\n", save.median / raw.median);
    std::printf("  for scale: truncate + write + fsync  %.3f ms median (Save / it: %.2f)\n", rewrite.median,
                save.median / rewrite.median);
    fs::create_directories(dir);
    PrintCostBySize(dir);
    fs::remove_all(dir);
    return 0;
}
