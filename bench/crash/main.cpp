// Kills a child process that saves the player record in a loop with SIGKILL
// at random moments, 500 times, and after each kill opens the store and
// checks that "PlayerData" is the record of a completed save. Prints the
// kills and the bad outcomes (goal: 0).
//   bench_crash [--kills N] [--seed N] [--dir DIR]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CrashHarness.h"

int main(int argc, char** argv) {
    Reliability::CrashTrialOptions options;
    options.kills = 500;
    options.seed = 1;
    options.directory = std::filesystem::temp_directory_path() / ("ringtoss-bench-crash-" + std::to_string(::getpid()));
    bool isOwnDirectory = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--kills") options.kills = std::max(1, std::atoi(argv[i + 1]));
        else if (arg == "--seed") options.seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (arg == "--dir") {
            options.directory = argv[i + 1];
            isOwnDirectory = false;
        }
    }

    const auto start = std::chrono::steady_clock::now();
    const Reliability::CrashReport report = Reliability::CrashHarness(options).Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (isOwnDirectory) std::filesystem::remove_all(options.directory);

    std::printf("crash safety: SIGKILL of a child saving the record in a loop (seed %llu, store in %s)\n",
                static_cast<unsigned long long>(options.seed), options.directory.parent_path().c_str());
    std::printf("  kills                         %d\n", report.kills);
    std::printf("  bad outcomes                  %d   (goal 0)\n", report.BadOutcomes());
    std::printf("    store not opening cleanly   %d\n", report.storeUnusable);
    std::printf("    record missing or unread    %d\n", report.unreadable);
    std::printf("    older than the last save    %d\n", report.lostSaves);
    std::printf("    written by no save          %d\n", report.unknownRecords);
    std::printf("    child failures              %d\n", report.childFailures);
    std::printf("  saves completed               %ld\n", report.completedSaves);
    std::printf("  kills before the first save   %d\n", report.killsBeforeFirstSave);
    std::printf("  kills inside a save           %d (its record already on disk in %d)\n", report.killsDuringSave,
                report.inFlightCommitted);
    std::printf("  reopen after a kill           %.2f ms median\n", report.MedianReopenMilliseconds());
    std::printf("  run time                      %.1f s\n", seconds);
    for (const auto& failure : report.failures) std::printf("  ! %s\n", failure.c_str());
    return report.BadOutcomes() == 0 ? 0 : 1;
}
