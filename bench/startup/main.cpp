// Times the start of the game: from the moment its process is made to its
// first presented frame, windowed, beside a bare SDL program that opens the
// same window and presents once. Without a display it reruns itself under
// xvfb-run. Prints the medians and their ratio (goal <= 1.5, and the game
// under 200 ms). With --memory, instead: the peak resident memory of the game
// windowed under its built-in player for that long, beside the bare window's
// and a bare window's that draws a picture (goal under 120 MB).
//   bench_startup [--runs N]
//   bench_startup --memory SECONDS
//   bench_startup --bare          the bare window itself, presenting until killed
//   bench_startup --bare-drawing  the bare window drawing a picture, until killed
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BareWindow.h"
#include "FirstPresentTimer.h"
#include "MemoryPeak.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWarmUpRuns = 2;
constexpr int kFirstStartRuns = 5;
constexpr int kBareMemorySeconds = 10;  // a bare window's memory is settled long before

struct Stats {
    double median = 0, low = 0, high = 0;
};

Stats Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return {};
    return {values[values.size() / 2], values.front(), values.back()};
}

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// Without a display the figures come from a virtual one, as in CI.
[[noreturn]] void RerunUnderXvfb(int argc, char** argv) {
    std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                               const_cast<char*>("-screen 0 1280x1024x24")};
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    ::setenv("RINGTOSS_BENCH_UNDER_XVFB", "1", 1);
    ::execvp("xvfb-run", args.data());
    std::printf("startup: skipped, no display and no xvfb-run (install xvfb)\n");
    std::exit(0);
}

std::vector<std::string> GameCommand(const fs::path& dataDir) {
    return {RINGTOSS_GAME, "--data-dir", dataDir.string()};
}

int MeasureMemory(int seconds, const fs::path& self) {
    const fs::path data = fs::temp_directory_path() / ("ringtoss-bench-memory-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::string error;
    const auto game = MemoryPeak::Measure({RINGTOSS_GAME, "--data-dir", data.string(), "--autoplay", "--seed", "1"},
                                          seconds, error);
    const auto bare = game ? MemoryPeak::Measure({self.string(), "--bare"}, kBareMemorySeconds, error) : std::nullopt;
    const auto drawing =
        bare ? MemoryPeak::Measure({self.string(), "--bare-drawing"}, kBareMemorySeconds, error) : std::nullopt;
    fs::remove_all(data);
    if (!game || !bare || !drawing) {
        std::printf("memory: failed, %s\n", error.c_str());
        return 1;
    }
    std::printf("memory: peak resident set, windowed 540 x 960%s\n",
                std::getenv("RINGTOSS_BENCH_UNDER_XVFB") ? " under xvfb" : "");
    std::printf("  bare SDL window                %7.1f MB\n", bare->peak);
    std::printf("  bare SDL window drawing a picture %4.1f MB  (what the graphics driver costs any drawing)\n",
                drawing->peak);
    std::printf("  the game, %4d s of --autoplay %7.1f MB  (ratio %.2f; goal under 120 MB: %s)\n", seconds, game->peak,
                game->peak / bare->peak, game->peak < 120 ? "yes" : "no");
    const double growth = game->firstQuarterPeak > 0 ? game->lastQuarterPeak / game->firstQuarterPeak - 1 : 0;
    std::printf("  the game's resident set, read each second: first quarter's peak %.1f MB, last quarter's %.1f MB (%+.1f %%)\n",
                game->firstQuarterPeak, game->lastQuarterPeak, growth * 100);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    int memorySeconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--bare") return RunBareWindow();
        if (arg == "--bare-drawing") return RunBareDrawingWindow();
        if (arg == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        if (arg == "--memory" && i + 1 < argc) memorySeconds = std::max(1, std::atoi(argv[++i]));
    }
    if (!HasDisplay()) {
        if (std::getenv("RINGTOSS_BENCH_UNDER_XVFB")) {
            std::printf("startup: skipped, xvfb-run gave no display\n");
            return 0;
        }
        RerunUnderXvfb(argc, argv);
    }

    const fs::path self = fs::canonical("/proc/self/exe");
    if (memorySeconds > 0) return MeasureMemory(memorySeconds, self);
    const fs::path data = fs::temp_directory_path() / ("ringtoss-bench-startup-" + std::to_string(::getpid()));
    fs::remove_all(data);
    FirstPresentTimer timer(RINGTOSS_PRESENT_PROBE);
    const std::vector<std::string> bare = {self.string(), "--bare"};

    // A later start, the usual one: the record is there. Alternating rounds share the machine's state.
    std::vector<double> bareTimes, gameTimes, firstStartTimes;
    for (int run = 0; run < kWarmUpRuns + runs; ++run) {
        const auto bareTime = timer.Time(bare);
        const auto gameTime = timer.Time(GameCommand(data));
        if (!bareTime || !gameTime) {
            std::printf("startup: failed, %s\n", timer.Error().c_str());
            return 1;
        }
        if (run < kWarmUpRuns) continue;
        bareTimes.push_back(*bareTime);
        gameTimes.push_back(*gameTime);
    }
    // A first start: no record yet, so the first set-up saves one.
    for (int run = 0; run < kFirstStartRuns; ++run) {
        const fs::path fresh = data / ("first-" + std::to_string(run));
        if (const auto time = timer.Time(GameCommand(fresh))) firstStartTimes.push_back(*time);
    }
    fs::remove_all(data);

    const Stats bareStats = Summarise(bareTimes), gameStats = Summarise(gameTimes);
    const Stats firstStats = Summarise(firstStartTimes);
    std::printf("startup: process start to first presented frame, windowed 540 x 960%s, median of %d\n",
                std::getenv("RINGTOSS_BENCH_UNDER_XVFB") ? " under xvfb" : "", runs);
    std::printf("  bare SDL window        %7.1f ms  (%.1f .. %.1f)\n", bareStats.median, bareStats.low, bareStats.high);
    std::printf("  the game, later start  %7.1f ms  (%.1f .. %.1f)\n", gameStats.median, gameStats.low, gameStats.high);
    std::printf("  the game, first start  %7.1f ms  (%.1f .. %.1f, median of %d)\n", firstStats.median, firstStats.low,
                firstStats.high, kFirstStartRuns);
    std::printf("  ratio                  %7.2f     (goal <= 1.5; the game under 200 ms: %s)\n",
                gameStats.median / bareStats.median, gameStats.median < 200 ? "yes" : "no");
    return 0;
}
