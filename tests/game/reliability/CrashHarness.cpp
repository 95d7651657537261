/*
 * Forks a child that saves in a loop, kills it, and judges from its pipe messages and a copy of
 * its store files whether a completed save was lost. For each kill, RunAndKill gathers what the
 * child announced and Check compares that with what ReopenCopy reads back. A save that was cut
 * short is recognised by Replay, which repeats the same change over the expected record. The store
 * files and lastKnown_ carry over from one kill to the next, so the kills must run in order.
 */
#include "CrashHarness.h"
#include "WideCatalogue.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/PrefStore.h"
#include "game/data/model/Player.h"
#include "game/data/model/PlayerDataManager.h"

namespace fs = std::filesystem;

namespace Reliability {
namespace {

constexpr std::string_view kSavedPrefix = "PlayerDataSaved:";
constexpr long kChildSaveLimit = 100000;     // a child nobody kills stops by itself
constexpr int kLineTimeoutMilliseconds = 20000;
constexpr std::size_t kFailuresKept = 10;
// The ids that grow the record, known to the run's own catalogue.
constexpr int kFirstGrownSkinId = 10000;
constexpr int kGrownSkinIds = 900;
constexpr std::int64_t kClockStart = 1767225600;  // 2026-01-01 00:00:00, local seconds

// One step of the record's changes. It depends only on the record and the
// sequence number, so a replay over the same record gives the same text.
void ChangeRecord(PlayerDataManager& player, std::int64_t sequence) {
    // An hour and 71 seconds pass per step, so 24 steps (88104 s) run past a day. Taking the time
    // from the sequence gives a replay the same clock as the child had.
    Engine::Clock::Set(Engine::LocalDateTime::FromSeconds(kClockStart + sequence * 3671));
    player.ProgressLastLoginTime();  // the login count numbers the saves
    if (sequence % 3 == 0)
        player.ReceivePresent();
    else
        player.AddCoin(static_cast<int>(sequence % 11));
    if (sequence % 5 == 0) player.SubtractCoin(7);
    player.UpdateHighScore(static_cast<int>(sequence * 13 % PlayerDataManager::MaxHighScore));
    player.UpdateTotalScore(static_cast<int>(sequence % 17));
    player.ProgressTotalPlayCount();
    player.AddBrowsedMovieCount(kFirstGrownSkinId + static_cast<int>(sequence % 40));
    // New skins grow the record past one page of the store, so commits span pages.
    player.MergeNewSkinIds({kFirstGrownSkinId + static_cast<int>(sequence % kGrownSkinIds)});
}

std::int64_t SequenceOf(const std::string& record) {
    std::string error;
    const auto player = Data::Model::Player::FromJsonText(record, error);
    return player ? player->loginBonusCount : -1;
}

// The newline ends the message for LineReader, so the text itself must hold none. A pipe may take
// only part of a long record at once, hence the loop.
void WriteAll(int fd, std::string text) {
    text += '\n';
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ::_exit(3);
        done += static_cast<std::size_t>(n);
    }
}

// The child: the real manager over the real store, saving until it is killed.
[[noreturn]] void RunChild(const fs::path& directory, int fd) {
    Engine::Log::SetEnabled(false);
    std::string saved, error;
    Engine::Log::SetCaptureSink([&](Engine::LogLevel level, const std::string& text) {
        if (level == Engine::LogLevel::Warning && text.starts_with(kSavedPrefix))
            saved = text.substr(kSavedPrefix.size());
        else if (level == Engine::LogLevel::Error && error.empty())
            error = text;
    });
    Engine::PrefStore store(directory);
    Engine::Prefs::Use(&store);
    PlayerDataManager player;
    for (long n = 0; n < kChildSaveLimit && error.empty(); ++n) {
        const std::int64_t sequence = player.LoginBonusCount() + 1;
        ChangeRecord(player, sequence);
        // "saving" goes out before Save and "saved" only after it has returned. Sending "saved"
        // earlier would make the parent demand a record that might not be on disk yet.
        WriteAll(fd, "saving " + std::to_string(sequence));
        player.Save();
        if (!error.empty()) break;
        WriteAll(fd, "saved " + std::to_string(sequence) + " " + saved);
    }
    if (!error.empty()) WriteAll(fd, "error " + error);
    ::_exit(0);
}

// Lines from the child's pipe, with a time limit for each.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}
    // None at the end of the stream or when nothing came in time.
    std::optional<std::string> Next() {
        for (;;) {
            if (auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd wait{fd_, POLLIN, 0};
            const int ready = ::poll(&wait, 1, kLineTimeoutMilliseconds);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) {
                // Only a poll result of 0 counts as a time-out; a poll error or the end of the
                // stream also gives none but does not set the flag.
                isTimedOut_ = ready == 0;
                return std::nullopt;
            }
            char chunk[16384];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return std::nullopt;  // a cut last line is dropped with the child
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    bool IsTimedOut() const { return isTimedOut_; }

private:
    int fd_;
    std::string buffer_;
    bool isTimedOut_ = false;
};

// The splitmix64 step: the state moves on by a constant and the result is a mixed copy of it. One
// seed therefore repeats the same rolls, though the exact moment of each kill still varies.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

fs::path StoreDirectory(const fs::path& root) { return root / "store"; }

}  // namespace

double CrashReport::MedianReopenMilliseconds() const {
    // Gives 0 without samples. With an even number the upper of the two middle ones is taken: 1,
    // 2, 3, 4 gives index 2, which is 3.
    if (reopenMilliseconds.empty()) return 0;
    std::vector<double> sorted = reopenMilliseconds;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

// The seed is read from options_ because the parameter has been moved from by then; this needs
// options_ declared before random_.
CrashHarness::CrashHarness(CrashTrialOptions options) : options_(std::move(options)), random_(options_.seed) {}

CrashReport CrashHarness::Run() {
    const bool wasLogging = Engine::Log::IsEnabled();
    Engine::Log::SetEnabled(false);
    // Stays alive until Run returns, so the forked children and the replays all run while it
    // exists. Its path lies outside the directory that SetUpFirstRecord deletes.
    const WideCatalogue catalogue(options_.directory.string() + "-catalogue", kFirstGrownSkinId, kGrownSkinIds);
    SetUpFirstRecord();
    CrashReport report;
    for (int kill = 0; kill < options_.kills; ++kill) KillOneChild(report);
    Engine::Log::SetEnabled(wasLogging);
    return report;
}

// The store starts with the record of a first start, as the game leaves it.
void CrashHarness::SetUpFirstRecord() {
    fs::remove_all(options_.directory);
    fs::create_directories(StoreDirectory(options_.directory));
    Engine::PrefStore store(StoreDirectory(options_.directory));
    Engine::Prefs::Use(&store);
    { PlayerDataManager player; }
    lastKnown_ = store.GetString(PlayerDataManager::PlayerDataKey);
    Engine::Prefs::Use(nullptr);
}

void CrashHarness::KillOneChild(CrashReport& report) {
    const ChildLog log = RunAndKill(SplitMix(random_));
    ++report.kills;
    report.completedSaves += log.saves;
    if (!log.error.empty()) Fail(report, report.childFailures, log.error);
    if (log.inFlightSequence) ++report.killsDuringSave;
    else if (log.saves == 0) ++report.killsBeforeFirstSave;
    Check(log, report);
}

// Half the kills wait for a number of saves to return, then up to 3 ms; the
// other half wait for a save to begin, then up to 1.5 ms, to land inside it.
CrashHarness::ChildLog CrashHarness::RunAndKill(std::uint64_t roll) {
    // Separate parts of one roll make the three choices. With a maximum of 30 the remainder is 0
    // to 30; the + 1 also keeps the divisor above 0 when the maximum is 0.
    const long savesFirst = static_cast<long>(roll % static_cast<std::uint64_t>(options_.maxSavesBeforeKill + 1));
    const bool isAimingInsideASave = (roll >> 20) & 1;
    const auto delay = std::chrono::microseconds((roll >> 32) % (isAimingInsideASave ? 1500 : 3000));

    ChildLog log;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        log.error = std::string("no pipe: ") + std::strerror(errno);
        return log;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        RunChild(StoreDirectory(options_.directory), fds[1]);
    }
    ::close(fds[1]);
    if (child < 0) {
        ::close(fds[0]);
        log.error = std::string("no child: ") + std::strerror(errno);
        return log;
    }

    // With the parent's write end closed, the child's death ends the stream; were it open, the
    // reading after the kill would wait for the time-out.
    LineReader reader(fds[0]);
    long begun = 0;
    auto take = [&](const std::string& line) {
        if (line.starts_with("saving ")) {
            log.inFlightSequence = std::stoll(line.substr(7));
            ++begun;
        } else if (line.starts_with("saved ")) {
            // In "saved 12 {...}" the search from 6 finds the space at 8, and all after it is the
            // record, its own spaces included.
            const auto space = line.find(' ', 6);
            log.lastSaved = line.substr(space + 1);
            log.inFlightSequence.reset();
            ++log.saves;
        } else if (line.starts_with("error ")) {
            log.error = line.substr(6);
        }
    };
    // With savesFirst at 4, aiming inside waits for the fifth "saving", the other way for the
    // fourth "saved". At 0 the second way reads nothing first, so the delay alone decides how far
    // the child gets.
    auto isTimeToKill = [&] { return isAimingInsideASave ? begun > savesFirst : log.saves >= savesFirst; };
    while (!isTimeToKill()) {
        auto line = reader.Next();
        if (!line) break;
        take(*line);
    }
    if (reader.IsTimedOut()) log.error = "the child reported nothing for " + std::to_string(kLineTimeoutMilliseconds) + " ms";
    // The child goes on saving during the delay, so the lines it wrote meanwhile must be read
    // after the kill; without them lastSaved could be too old.
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    while (auto line = reader.Next()) take(*line);  // whatever it wrote before it died
    ::close(fds[0]);
    // Once waitpid has returned the child is gone, so its files no longer change when Check copies
    // them.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) && log.error.empty())
        log.error = "the child ended by itself before the kill";
    return log;
}

void CrashHarness::Check(const ChildLog& log, CrashReport& report) {
    const std::optional<std::string> stored = ReopenCopy(report);
    if (!stored) return;
    std::string error;
    if (!Data::Model::Player::FromJsonText(*stored, error)) {
        Fail(report, report.unreadable, "the stored record does not parse: " + error);
        return;
    }
    // When no "saved" line came, the expected record is the one the store held before this child.
    const std::string expected = log.lastSaved.value_or(lastKnown_);
    // Moved on even if the checks below fail, so one bad kill is not counted again for the next
    // child, which starts from this record.
    lastKnown_ = *stored;
    if (*stored == expected) return;
    // A commit can land before its "saved" line is sent. With 41 saved and 42 under way, a stored
    // record equal to 42 replayed over 41 is accepted.
    if (log.inFlightSequence && *stored == Replay(expected, *log.inFlightSequence)) {
        ++report.inFlightCommitted;
        return;
    }
    // With 41 expected, a stored 40 is a lost save, while a 41 or 43 with other text is an unknown
    // record.
    const bool isOlder = SequenceOf(*stored) < SequenceOf(expected);
    Fail(report, isOlder ? report.lostSaves : report.unknownRecords,
         (isOlder ? "an older record than the last completed save: " : "a record no save wrote: ") + *stored);
}

// Opens a copy of the files as the kill left them, so the next child still
// finds (and recovers) exactly what the killed one wrote.
std::optional<std::string> CrashHarness::ReopenCopy(CrashReport& report) {
    const fs::path from = StoreDirectory(options_.directory);
    const fs::path copy = options_.directory / "check";
    fs::remove_all(copy);
    fs::create_directories(copy);
    // The -wal file can hold commits that are not in the main file yet, so the files go together.
    // The error code lets an absent one be skipped without an exception.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path file = from / (std::string(Engine::PrefStore::kFileName) + suffix);
        std::error_code missing;
        fs::copy_file(file, copy / file.filename(), missing);
    }
    Engine::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    Engine::PrefStore store(copy);
    const bool hasRecord = store.HasKey(PlayerDataManager::PlayerDataKey);
    const std::string stored = store.GetString(PlayerDataManager::PlayerDataKey);
    report.reopenMilliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Tested before hasRecord, so a store that did not open counts once, as unusable, and not as a
    // missing record too.
    if (log.Count(Engine::LogLevel::Error) > 0 || !store.IsOpen()) {
        Fail(report, report.storeUnusable, "the store did not open cleanly: " +
                                               (log.Lines().empty() ? std::string("not open") : log.Lines()[0].text));
        return std::nullopt;
    }
    if (!hasRecord) {
        Fail(report, report.unreadable, "\"PlayerData\" is missing");
        return std::nullopt;
    }
    return stored;
}

// The record a save of `sequence` over `record` writes, made by the same
// manager over a store of its own.
std::string CrashHarness::Replay(const std::string& record, std::int64_t sequence) {
    const fs::path directory = options_.directory / "replay";
    fs::remove_all(directory);
    std::string written;
    {
        Engine::PrefStore store(directory);
        Engine::Prefs::Use(&store);
        store.SetString(PlayerDataManager::PlayerDataKey, record);
        Engine::LogCapture log;
        PlayerDataManager player;
        ChangeRecord(player, sequence);
        player.Save();
        for (const auto& line : log.Lines())
            if (line.text.starts_with(kSavedPrefix)) written = line.text.substr(kSavedPrefix.size());
        Engine::Prefs::Use(nullptr);
    }
    // ChangeRecord set the clock in this process too, where it would otherwise stay set after the
    // replay.
    Engine::Clock::UseDeviceTime();
    return written;
}

// The counter is one of the report's own fields and goes up each time; the texts stop at
// kFailuresKept and are cut because a record can be long.
void CrashHarness::Fail(CrashReport& report, int& counter, const std::string& what) {
    ++counter;
    if (report.failures.size() < kFailuresKept)
        report.failures.push_back("kill " + std::to_string(report.kills) + ": " + what.substr(0, 300));
}

}  // namespace Reliability
