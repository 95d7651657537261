#include "GameAtLevel12.h"

#include <unistd.h>

#include <cstdio>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "Level12.h"
#include "app/App.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "game/main_game/MainGameManager.h"

namespace {
constexpr int kBootFrameLimit = 600;
constexpr int kFieldFrames = 2;     // the start routine builds the prize field
constexpr int kSettleFrames = 105;  // 1.75 s: the prizes swing in step and lean furthest now

// Under callgrind started with --collect-atstart=no, switches the collection
// of costs on or off, so only the counted frames' costs are collected
// (callgrind counts the calls of the whole run all the same).
void ToggleCollection() {
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

// The game in the main game scene with its field at level 12; null if it did not come up.
MainGame::MainGameManager* StartAtLevel12(App& app) {
    MainGame::MainGameManager* manager = nullptr;
    for (int frame = 0; !manager && frame < kBootFrameLimit; ++frame) {
        app.Frame();
        manager = Engine::FindObjectOfType<MainGame::MainGameManager>();
    }
    if (!manager) {
        std::fprintf(stderr, "window: the main game scene did not come up\n");
        return nullptr;
    }
    for (int i = 0; i < kFieldFrames; ++i) app.Frame();
    MainGameBench::RaiseToLevel12(*manager->laneManager);
    return manager;
}

Options Level12Options() {
    Options options;
    options.scene = "MainGame";
    options.seed = 1;
    options.dataDir = std::filesystem::temp_directory_path() / ("ringtoss-bench-window-" + std::to_string(::getpid()));
    return options;
}
}  // namespace

int RunGameAtLevel12(const std::filesystem::path& drawList) {
    const Options options = Level12Options();
    App app(options);
    if (const int failed = app.Start("/proc/self/exe")) return failed;
    Engine::Runtime& runtime = app.GetRuntime();
    MainGame::MainGameManager* manager = StartAtLevel12(app);
    if (!manager) return 1;
    for (std::int64_t frame = 0; !app.IsDone(); ++frame) {
        MainGameBench::KeepConfettiFlying(*manager->bestScoreEffect);
        if (frame == kSettleFrames)
            if (auto* renderer = dynamic_cast<Engine::Renderer*>(runtime.Renderer()))
                renderer->RecordDrawList(drawList, [](bool saved) {
                    if (!saved) std::_Exit(1);
                });
        app.Frame();
    }
    std::error_code ignored;
    std::filesystem::remove_all(options.dataDir, ignored);
    return 0;
}

int CountGameAtLevel12(int frames, int settleFrames) {
    const Options options = Level12Options();
    int failed = 0;
    {
        App app(options);
        failed = app.Start("/proc/self/exe");
        MainGame::MainGameManager* manager = failed ? nullptr : StartAtLevel12(app);
        if (!failed && !manager) failed = 1;
        auto run = [&](int count) {
            for (int frame = 0; !failed && frame < count && !app.IsDone(); ++frame) {
                MainGameBench::KeepConfettiFlying(*manager->bestScoreEffect);
                app.Frame();
            }
        };
        run(settleFrames);
        ToggleCollection();
        run(frames);
        ToggleCollection();
    }
    std::error_code ignored;
    std::filesystem::remove_all(options.dataDir, ignored);
    return failed;
}
