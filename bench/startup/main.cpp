// Times the start of the game: from the moment its process is made to the
// first presented frame on which its first scene is completely drawn (the
// tutorial on a first start, the title on a later one): the first that draws
// as many pictures as the settled scene does, a second in, which the game
// records as a draw list. Beside it a plain SDL program opens the same
// window, decodes the pictures of that recorded frame from the same files and
// draws them once. Cold: a fresh data
// directory, the page cache dropped before each run where we may (root);
// warm: a later start, files cached. Rounds alternate the two programs, and
// which of them goes first.
// Without a display it reruns itself under xvfb-run.
//   bench_startup [--runs N]
//   bench_startup --plain DIR      the plain program drawing the frame recorded in DIR, until killed
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Display.h"
#include "DrawListReplay.h"
#include "PlainStart.h"
#include "ProbedRun.h"
#include "QuietExec.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWarmUpRounds = 2;
constexpr int kTimeoutMilliseconds = 20000;
constexpr int kRecordSeconds = 60;
constexpr const char* kWindowSize = "540x960";  // the game's window, as the plain program opens it
constexpr const char* kSettledFrame = "60";  // a second in: the scene is whole and its openings have played
// Enough headless frames for the built-in player to finish the tutorial.
constexpr const char* kTutorialFrames = "3000";

struct Stats {
    double median = 0, low = 0, high = 0;
};

Stats Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return {};
    return {values[values.size() / 2], values.front(), values.back()};
}

// Dropping the page cache needs root; without it a cold start is only a fresh data directory.
bool DropPageCache() {
    ::sync();
    const int fd = ::open("/proc/sys/vm/drop_caches", O_WRONLY);
    if (fd < 0) return false;
    const bool dropped = ::write(fd, "3\n", 2) == 2;
    ::close(fd);
    return dropped;
}

struct Start {
    const char* name;
    fs::path drawList;                  // the plain program's frame
    std::int64_t pictures = 0;          // the pictures it draws
    std::vector<std::string> game;      // the game's command line
    bool isCold;
    std::vector<double> plainTimes, gameTimes;
};

std::optional<double> Time(const std::vector<std::string>& command, const Start& start, bool& isCacheDropped) {
    if (start.isCold) isCacheDropped = DropPageCache() && isCacheDropped;
    ProbedRun run(RINGTOSS_FRAME_PROBE, command);
    return run.MillisecondsToPictures(start.pictures, kTimeoutMilliseconds);
}

// Recorded without a window at the window's size (the same pictures, files and places): every frame
// is then 1/60 s, so frame 60 is the same moment however loaded the machine is. Timed by the clock
// instead, a loaded machine's frame 60 came later, once on a passing frame of the tutorial's guide
// (18 pictures) that the timed starts then never drew within their 20 s.
bool Record(const std::vector<std::string>& game, Start& start) {
    std::vector<std::string> command = game;
    command.insert(command.end(), {"--headless", "--size", kWindowSize, "--draw-list",
                                   std::string(kSettledFrame) + ":" + start.drawList.string()});
    std::string error;
    const auto list = RunQuietly(command, kRecordSeconds) == 0 ? DrawListReplay::Load(start.drawList, error) : std::nullopt;
    start.pictures = list ? list->PictureDraws() : 0;
    return start.pictures > 0;
}

// The frame each start shows first, as the game records it, and a data directory whose tutorial is done.
bool Prepare(const fs::path& root, Start& cold, Start& warm) {
    const fs::path later = root / "later";
    warm.game = {RINGTOSS_GAME, "--data-dir", later.string()};
    // The built-in player finishes the tutorial and takes today's login bonus, so a later start shows the title alone.
    return Record({RINGTOSS_GAME, "--data-dir", (root / "recording").string()}, cold) &&
           RunQuietly({RINGTOSS_GAME, "--headless", "--autoplay", "--seed", "1", "--frames", kTutorialFrames,
                       "--data-dir", later.string()},
                      kRecordSeconds) == 0 &&
           Record(warm.game, warm);
}

void Print(const Start& start, bool isCacheDropped) {
    const Stats plain = Summarise(start.plainTimes), game = Summarise(start.gameTimes);
    std::printf("  %s%s\n", start.name,
                start.isCold ? (isCacheDropped ? " (page cache dropped before each run)"
                                               : " (page cache NOT dropped: needs root; a fresh data directory only)")
                             : "");
    std::printf("    plain SDL program   %7.1f ms  (%.1f .. %.1f)\n", plain.median, plain.low, plain.high);
    std::printf("    the game            %7.1f ms  (%.1f .. %.1f)\n", game.median, game.low, game.high);
    std::printf("    ratio               %7.2f     (goal <= 1.3%s)\n", game.median / plain.median,
                start.isCold ? "" : game.median < 250 ? "; the game under 250 ms: yes" : "; the game under 250 ms: no");
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--plain" && i + 1 < argc) return RunPlainStart(argv[i + 1]);
        if (arg == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    }
    EnsureDisplay(argc, argv, "startup");

    const fs::path self = fs::canonical("/proc/self/exe");
    const fs::path root = fs::temp_directory_path() / ("ringtoss-bench-startup-" + std::to_string(::getpid()));
    fs::remove_all(root);
    Start cold{"first start (the tutorial), cold", root / "first-frame-cold", 0, {}, true, {}, {}};
    Start warm{"later start (the title), warm", root / "first-frame-warm", 0, {}, false, {}, {}};
    if (!Prepare(root, cold, warm)) {
        std::printf("startup: failed, the game could not record its first frames in %s\n", root.c_str());
        return 1;
    }

    bool isCacheDropped = true;
    // Warm rounds after the cold ones: a dropped page cache slows whatever runs next.
    for (Start* start : {&cold, &warm})
        for (int round = 0; round < kWarmUpRounds + runs; ++round) {
            const fs::path fresh = root / ("fresh-" + std::to_string(round));
            const auto game = start->isCold ? std::vector<std::string>{RINGTOSS_GAME, "--data-dir", fresh.string()}
                                            : start->game;
            // Each side goes first every other round: neither always finds the other's files just read.
            const std::vector<std::string> plain = {self.string(), "--plain", start->drawList.string()};
            std::optional<double> plainTime, gameTime;
            if (round % 2 == 0) plainTime = Time(plain, *start, isCacheDropped);
            gameTime = Time(game, *start, isCacheDropped);
            if (round % 2 == 1) plainTime = Time(plain, *start, isCacheDropped);
            if (!plainTime || !gameTime) {
                std::printf("startup: failed, %s drew no complete frame (%lld pictures) of the %s within %d ms\n",
                            plainTime ? "the game" : "the plain program", static_cast<long long>(start->pictures),
                            start->name, kTimeoutMilliseconds);
                return 1;
            }
            if (round < kWarmUpRounds) continue;
            start->plainTimes.push_back(*plainTime);
            start->gameTimes.push_back(*gameTime);
        }
    fs::remove_all(root);

    std::printf("startup: process start to the first completely drawn frame (%lld and %lld pictures), windowed "
                "540 x 960%s, median of %d alternated runs\n",
                static_cast<long long>(cold.pictures), static_cast<long long>(warm.pictures), DisplayNote(), runs);
    Print(cold, isCacheDropped);
    Print(warm, isCacheDropped);
    return 0;
}
