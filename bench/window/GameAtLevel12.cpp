#include "GameAtLevel12.h"

#include <unistd.h>

#include <cstdio>

#include "Level12.h"
#include "app/App.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "game/main_game/MainGameManager.h"

namespace {
constexpr int kBootFrameLimit = 600;
constexpr int kFieldFrames = 2;     // the start routine builds the prize field
constexpr int kSettleFrames = 105;  // 1.75 s: the prizes swing in step and lean furthest now
}  // namespace

int RunGameAtLevel12(const std::filesystem::path& drawList) {
    Options options;
    options.scene = "MainGame";
    options.seed = 1;
    options.dataDir = std::filesystem::temp_directory_path() / ("ringtoss-bench-window-" + std::to_string(::getpid()));
    App app(options);
    if (const int failed = app.Start("/proc/self/exe")) return failed;
    Engine::Runtime& runtime = app.GetRuntime();
    MainGame::MainGameManager* manager = nullptr;
    for (int frame = 0; !manager && frame < kBootFrameLimit; ++frame) {
        app.Frame();
        manager = Engine::FindObjectOfType<MainGame::MainGameManager>();
    }
    if (!manager) {
        std::fprintf(stderr, "window: the main game scene did not come up\n");
        return 1;
    }
    for (int i = 0; i < kFieldFrames; ++i) app.Frame();
    MainGameBench::RaiseToLevel12(*manager->laneManager);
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
