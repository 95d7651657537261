#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Reliability {

// What a run of kills found. A kill is good when the store opens cleanly
// afterwards and "PlayerData" is the record of the last Save that returned,
// or the one whose Save was cut short if its commit had already landed.
struct CrashReport {
    int kills = 0;
    long completedSaves = 0;
    int killsBeforeFirstSave = 0;  // while the store opened and the record loaded
    int killsDuringSave = 0;       // between "about to save" and "Save returned"
    int inFlightCommitted = 0;     // ... whose record had reached the disk all the same
    std::vector<double> reopenMilliseconds;

    // Bad outcomes
    int storeUnusable = 0;  // the store logged an error or was moved aside on opening
    int unreadable = 0;     // no "PlayerData", or text that is not a record
    int lostSaves = 0;      // an older record than the last completed Save
    int unknownRecords = 0; // a record that no Save of the child wrote
    int childFailures = 0;  // the child could not run, or a save reported an error
    std::vector<std::string> failures;  // the first few, described

    int BadOutcomes() const { return storeUnusable + unreadable + lostSaves + unknownRecords + childFailures; }
    double MedianReopenMilliseconds() const;
};

struct CrashTrialOptions {
    std::filesystem::path directory;  // the store's directory; made empty first
    int kills = 50;
    std::uint64_t seed = 1;
    int maxSavesBeforeKill = 30;
};

// Runs the real PlayerDataManager over the real preference store in a child
// process that changes and saves the record in a loop, reporting each record
// over a pipe once its Save has returned, and kills it with SIGKILL at a
// random moment: after a random number of saves, then a random delay, so
// kills land while the store opens, while it recovers a cut write, inside a
// save and between saves. After every kill a copy of the files is opened and
// checked, and the next child starts over the files exactly as the kill left
// them.
class CrashHarness {
public:
    explicit CrashHarness(CrashTrialOptions options);
    CrashReport Run();

private:
    struct ChildLog {
        std::optional<std::int64_t> inFlightSequence;  // "saving" seen, "saved" not
        std::optional<std::string> lastSaved;
        long saves = 0;
        std::string error;
    };

    void SetUpFirstRecord();
    void KillOneChild(CrashReport& report);
    ChildLog RunAndKill(std::uint64_t roll);
    void Check(const ChildLog& log, CrashReport& report);
    std::optional<std::string> ReopenCopy(CrashReport& report);
    std::string Replay(const std::string& record, std::int64_t sequence);
    void Fail(CrashReport& report, int& counter, const std::string& what);

    CrashTrialOptions options_;
    std::uint64_t random_;
    std::string lastKnown_;  // the record the store held before this kill's child started
};

}  // namespace Reliability
