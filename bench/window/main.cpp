// The main game at level 12 in a window, as the player sees it, beside a
// plain SDL program drawing the game's own recorded frame in the same window
// (see PlainReplay.h for what it leaves out). A preloaded probe reports every
// present of either program alike, on its main thread: the main thread's CPU
// time per frame (its thread CPU clock from one present to the next), the busy
// time from waking (the pacing's delay, or a present held by vertical sync)
// to the present, and the interval between presents. Rounds alternate the
// two programs; each round gives its own CPU ratio, and the figure is the
// median of those, since the machine's load moves both programs together
// within a round but not from one round to the next. Without a display it
// reruns itself under xvfb-run.
//   bench_window [--frames N] [--rounds N]
//   bench_window --memory SECONDS [--binary GAME]   peak resident memory of the game (this build's, or
//                                    GAME: another build to compare) under its built-in player, beside
//                                    the plain replay that starts the same libraries, both for SECONDS
//   bench_window --game DIR | --replay DIR [--with-libraries]   the two programs themselves
//   bench_window --count N    the game for N frames after the settling ones, for callgrind
//                             (bench/window/frame-phases.sh)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Display.h"
#include "GameAtLevel12.h"
#include "MemoryPeak.h"
#include "PlainReplay.h"
#include "ProbedRun.h"
#include "Smaps.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutMilliseconds = 30000;
constexpr int kSettleFrames = 150;  // past the recorded frame and the boot
constexpr int kFramesPerRound = 300;
constexpr int kRounds = 7;
constexpr long kMappingShownKiB = 50;  // a mapping whose resident sizes differ by less goes in "the rest"

struct Figures {
    std::vector<double> cpu, busy, interval;  // ms per frame
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}
double Median(const std::vector<double>& values) { return Percentile(values, 0.5); }

// Runs the program to its settled frames and reads `frames` of them.
bool Measure(const std::vector<std::string>& command, int frames, Figures& into) {
    ProbedRun run(RINGTOSS_FRAME_PROBE, command);
    std::optional<FrameRecord> previous;
    for (int seen = 0; seen < kSettleFrames + frames; ++seen) {
        const auto record = run.Next(kTimeoutMilliseconds);
        if (!record) return false;
        if (previous && seen > kSettleFrames) {
            into.cpu.push_back(static_cast<double>(record->threadCpuNs - previous->threadCpuNs) / 1e6);
            into.busy.push_back(static_cast<double>(record->presentNs - record->wakeNs) / 1e6);
            into.interval.push_back(static_cast<double>(record->presentNs - previous->presentNs) / 1e6);
        }
        previous = record;
    }
    return true;
}

void PrintRow(const char* name, const Figures& f) {
    std::printf("  %-22s CPU %6.2f ms  busy %6.2f ms  interval median %6.2f ms, p99 %6.2f ms\n", name, Median(f.cpu),
                Median(f.busy), Median(f.interval), Percentile(f.interval, 0.99));
}

int MeasureFrames(const fs::path& self, int frames, int rounds) {
    const fs::path list = fs::temp_directory_path() / ("ringtoss-bench-window-list-" + std::to_string(::getpid()));
    fs::remove_all(list);
    Figures game, plain;
    std::vector<double> roundRatios;
    for (int round = 0; round < rounds; ++round) {
        Figures gameRound, plainRound;
        const bool ok = Measure({self.string(), "--game", list.string()}, frames, gameRound) &&
                        Measure({self.string(), "--replay", list.string()}, frames, plainRound);
        if (ok) {
            roundRatios.push_back(Median(gameRound.cpu) / Median(plainRound.cpu));
            for (auto [into, from] : {std::pair{&game, &gameRound}, std::pair{&plain, &plainRound}}) {
                into->cpu.insert(into->cpu.end(), from->cpu.begin(), from->cpu.end());
                into->busy.insert(into->busy.end(), from->busy.begin(), from->busy.end());
                into->interval.insert(into->interval.end(), from->interval.begin(), from->interval.end());
            }
        }
        if (!ok) {
            std::printf("window: failed, a program presented no frame within %d ms\n", kTimeoutMilliseconds);
            fs::remove_all(list);
            return 1;
        }
    }
    fs::remove_all(list);
    std::printf("window: the main game at level 12, windowed 540 x 960%s, %d frames each in %d alternated rounds\n",
                DisplayNote(), frames * rounds, rounds);
    PrintRow("the game", game);
    PrintRow("plain replay", plain);
    std::printf("  ratio: main-thread CPU per frame %.2f (goal <= 1.15); busy %.2f; p99 frame interval %.2f (goal <= 1.05)\n",
                Median(game.cpu) / Median(plain.cpu), Median(game.busy) / Median(plain.busy),
                Percentile(game.interval, 0.99) / Percentile(plain.interval, 0.99));
    std::printf("  CPU ratio per round: median %.2f (%.2f .. %.2f):", Median(roundRatios), Percentile(roundRatios, 0),
                Percentile(roundRatios, 1));
    for (const double ratio : roundRatios) std::printf(" %.2f", ratio);
    std::printf("\n");
    return 0;
}

// What the difference is made of, mapping by mapping, at each program's highest read.
void PrintMappings(const MemoryPeak::Figures& game, const MemoryPeak::Figures& plain, const std::string& gameProgram,
                   const std::string& plainProgram) {
    if (game.smapsAtPeak.empty() || plain.smapsAtPeak.empty()) return;
    std::printf("  resident by mapping at the highest reads (the game's at %.1f s, the replay's at %.1f s), MB:\n",
                game.peakSecond, plain.peakSecond);
    for (const auto& row : Smaps::Compare(Smaps::Sum(game.smapsAtPeak, gameProgram),
                                          Smaps::Sum(plain.smapsAtPeak, plainProgram), kMappingShownKiB))
        std::printf("    %+6.2f  %-44s game %7.2f  replay %7.2f\n", static_cast<double>(row.ofFirst - row.ofSecond) / 1024,
                    row.what.c_str(), static_cast<double>(row.ofFirst) / 1024, static_cast<double>(row.ofSecond) / 1024);
}

int MeasureMemory(const fs::path& self, int seconds, const std::string& binary) {
    const fs::path root = fs::temp_directory_path() / ("ringtoss-bench-window-memory-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The replay draws the game's level-12 frame, recorded by a first short run.
    {
        ProbedRun recording(RINGTOSS_FRAME_PROBE, {self.string(), "--game", (root / "list").string()});
        for (int i = 0; i < kSettleFrames && recording.Next(kTimeoutMilliseconds); ++i) {}
    }
    // The replay on a display of its own: on one display it could take the
    // focus, and the game pauses without it.
    const OwnDisplay replayDisplay;
    if (replayDisplay.Name().empty()) {
        std::printf("memory: failed, no display of its own for the replay (Xvfb)\n");
        fs::remove_all(root);
        return 1;
    }
    std::string gameError, plainError;
    std::optional<MemoryPeak::Figures> game, plain;
    std::thread plainRun([&] {
        plain = MemoryPeak::Measure({self.string(), "--replay", (root / "list").string(), "--with-libraries"}, seconds,
                                    plainError, replayDisplay.Name());
    });
    game = MemoryPeak::Measure(
        {binary, "--data-dir", (root / "data").string(), "--autoplay", "--seed", "1"}, seconds, gameError);
    plainRun.join();
    fs::remove_all(root);
    if (!game || !plain) {
        std::printf("memory: failed, %s\n", (game ? plainError : gameError).c_str());
        return 1;
    }
    std::printf("memory: peak resident set over %d s, windowed 540 x 960%s, side by side\n", seconds, DisplayNote());
    std::printf("  plain replay, the game's libraries started  %7.1f MB\n", plain->peak);
    std::printf("  the game under --autoplay                   %7.1f MB  (%+.1f MB; goal <= +8 MB)\n", game->peak,
                game->peak - plain->peak);
    const double growth = game->firstQuarterPeak > 0 ? game->lastQuarterPeak / game->firstQuarterPeak - 1 : 0;
    std::printf("  the game's resident set, read every 20 ms: first quarter's peak %.1f MB, last quarter's %.1f MB (%+.1f %%)\n",
                game->firstQuarterPeak, game->lastQuarterPeak, growth * 100);
    PrintMappings(*game, *plain, fs::path(binary).filename().string(), self.filename().string());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = kFramesPerRound, rounds = kRounds, memorySeconds = 0;
    std::string game = RINGTOSS_GAME;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--game" && hasValue) return RunGameAtLevel12(argv[i + 1]);
        if (arg == "--count" && hasValue) return CountGameAtLevel12(std::max(1, std::atoi(argv[i + 1])), kSettleFrames);
        if (arg == "--replay" && hasValue)
            return RunPlainReplay(argv[i + 1], i + 2 < argc && std::string(argv[i + 2]) == "--with-libraries");
        if (arg == "--frames" && hasValue) frames = std::max(10, std::atoi(argv[++i]));
        if (arg == "--rounds" && hasValue) rounds = std::max(1, std::atoi(argv[++i]));
        if (arg == "--memory" && hasValue) memorySeconds = std::max(1, std::atoi(argv[++i]));
        if (arg == "--binary" && hasValue) game = fs::absolute(argv[++i]).string();
    }
    EnsureDisplay(argc, argv, "window");
    const fs::path self = fs::canonical("/proc/self/exe");
    return memorySeconds > 0 ? MeasureMemory(self, memorySeconds, game) : MeasureFrames(self, frames, rounds);
}
