/*
 * Runs the crash harness for fifty kills and expects no bad outcome, and also that saves were
 * completed and cut short, since a run without them would prove nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "CrashHarness.h"

// The short run; bench_crash (make crash) kills 500 times and prints the figures.
TEST(CrashSafetyTest, FiftyKillsAtRandomMomentsLoseNoCompletedSave) {
    // The process id keeps runs at the same time apart, as the harness empties this folder first.
    const auto directory = std::filesystem::temp_directory_path() / ("ringtoss-crash-" + std::to_string(::getpid()));
    Reliability::CrashTrialOptions options;
    options.directory = directory;
    options.kills = 50;
    options.seed = 20260101;
    const Reliability::CrashReport report = Reliability::CrashHarness(options).Run();
    std::filesystem::remove_all(directory);

    EXPECT_EQ(report.kills, 50);
    EXPECT_EQ(report.BadOutcomes(), 0);
    for (const auto& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_GT(report.completedSaves, 0);
    EXPECT_GT(report.killsDuringSave, 0) << "some kills must land inside a save";
}
