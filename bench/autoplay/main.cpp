// Lets the built-in player (aiming every throw) play the main game from the
// title, sends it back to the title whenever a play leaves the first level,
// and prints how many of its aimed throws at the first level took their
// prize, once it has made 200 of them.
//   bench_autoplay [--throws N] [ASSETS_DIR]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/Options.h"
#include "app/autoplay/AutoPlayRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/main_game/MainGameManager.h"

namespace {

constexpr int kFirstLevel = 1;
// Far more than 200 throws take, so that a player that cannot throw ends the run.
constexpr std::int64_t kFrameLimit = 2'000'000;

struct Arguments {
    int throws = 200;
    std::filesystem::path assets;
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--throws" && i + 1 < argc)
            arguments.throws = std::max(1, std::atoi(argv[++i]));
        else
            arguments.assets = arg;
    }
    return arguments;
}

AutoPlay::AutoPlayRecord::Tally FirstLevelTally(Engine::Runtime& runtime) {
    const auto* record = runtime.FindObjectOfType<AutoPlay::AutoPlayRecord>();
    if (!record) return {};
    const auto found = record->AimedByDifficulty().find(kFirstLevel);
    return found == record->AimedByDifficulty().end() ? AutoPlay::AutoPlayRecord::Tally{} : found->second;
}

bool IsPlayingAboveTheFirstLevel(Engine::Runtime& runtime) {
    if (!runtime.ActiveScene() || runtime.ActiveScene()->Name() != "MainGame") return false;
    const auto* manager = runtime.FindObjectOfType<MainGame::MainGameManager>();
    return manager && manager->Difficulty() > kFirstLevel;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments = Parse(argc, argv);
    char dataTemplate[] = "/tmp/ringtoss-bench-autoplay-XXXXXX";
    if (!mkdtemp(dataTemplate)) return 1;
    const std::filesystem::path dataDir = dataTemplate;

    Options options;
    options.headless = true;
    options.seed = 1;
    options.clock = Engine::LocalDateTime::Parse("2026-03-01 10:00:00");
    options.dataDir = dataDir;
    options.assetsDir = arguments.assets;
    options.scene = "Title";  // no tutorial
    options.autoplaySkill = 1.f;
    Engine::Log::SetEnabled(false);
    App app(options);
    if (const int failed = app.Start(argv[0])) return failed;
    Engine::Runtime& runtime = app.GetRuntime();

    AutoPlay::AutoPlayRecord::Tally tally;
    for (std::int64_t frame = 0; frame < kFrameLimit && tally.aimed < arguments.throws; ++frame) {
        app.Frame();
        // Back to the title for the next play, which starts at the first level again.
        if (IsPlayingAboveTheFirstLevel(runtime)) runtime.LoadScene("Title");
        tally = FirstLevelTally(runtime);
    }
    const auto* record = runtime.FindObjectOfType<AutoPlay::AutoPlayRecord>();
    const int aimed = tally.aimed, successes = tally.successes;
    std::printf("built-in player at level %d: %d aimed throws, %d took their prize (%.1f %%), over %d plays and %.0f s "
                "of game time\n",
                kFirstLevel, aimed, successes, aimed ? 100.0 * successes / aimed : 0.0, record ? record->Plays() : 0,
                Engine::Time::RunningTime());
    app.Finish();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return aimed >= arguments.throws ? 0 : 1;
}
