// Runs the real main game scene headless at 1080 x 1920 at level 12 (every
// prize moving, reversing and swinging, the lanes bobbing, confetti in the
// air) and prints the median CPU time of a whole frame, and of its drawing
// alone, beside a plain SDL loop drawing the same pictures at the same places.
//   bench_maingame [--frames N] [--png FILE] [ASSETS_DIR]
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchArguments.h"
#include "PlainFrame.h"
#include "PlainTurns.h"
#include "Level12.h"
#include "SceneSnapshot.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineHost.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "game/main_game/BestScoreEffect.h"
#include "game/main_game/LaneManager.h"
#include "game/main_game/MainGameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"

namespace {

// 1.75 s: the prizes swing in step, once a second, and lean furthest now, so
// the plain loops' snapshot turns them as much as a frame can.
constexpr int kWarmUpFrames = 105;
constexpr int kFramesPerRound = 10;
constexpr int kBootFrameLimit = 600;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The boot scene with its persistent managers, then the main game, as the app starts it.
MainGame::MainGameManager* BootIntoMainGame(Engine::EngineHost& host) {
    RegisterGameScenes(host.GetRuntime());
    EmptySceneManager::SetSceneOverride("MainGame");
    host.GetRuntime().LoadScene("Empty");
    for (int frame = 0; frame < kBootFrameLimit; ++frame) {
        host.Frame();
        if (auto* manager = Engine::FindObjectOfType<MainGame::MainGameManager>()) {
            host.RunFrames(2);  // the start routine has built the prize field
            return manager;
        }
    }
    return nullptr;
}

struct Measured {
    double whole, drawing, plain;  // medians, ms per frame
    std::size_t upright, turned, confetti;
};

// Times the engine's frames (a whole frame, and its drawing) and the plain
// loops drawing a snapshot of the scene, in alternating rounds so both see
// the same machine. With `isCelebrating` the best-score confetti keeps flying.
Measured Measure(int frames, Engine::EngineHost& host, Engine::Renderer& renderer, BestScoreEffect& effect,
                 const MainGame::MainGameManager& manager, bool isCelebrating) {
    auto engineFrame = [&](std::vector<double>* whole, std::vector<double>* drawing) {
        if (isCelebrating) MainGameBench::KeepConfettiFlying(effect);
        const double start = ThreadMilliseconds();
        host.Frame();
        const double drawStart = ThreadMilliseconds();
        renderer.Render();
        const double end = ThreadMilliseconds();
        if (whole) whole->push_back(end - start);
        if (drawing) drawing->push_back(end - drawStart);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) engineFrame(nullptr, nullptr);
    const MainGameBench::SceneSnapshot snapshot = MainGameBench::TakeSnapshot(manager);
    FrameBench::PlainFrame plain(snapshot.field, snapshot.confetti);
    MainGameBench::PlainTurns turns(snapshot.turned);

    std::vector<double> whole, drawing, plainTimes;
    for (int done = 0; done < frames; done += kFramesPerRound) {
        for (int i = 0; i < kFramesPerRound; ++i) engineFrame(&whole, &drawing);
        for (int i = 0; i < kFramesPerRound; ++i) {
            const double start = ThreadMilliseconds();
            plain.Draw();
            turns.Draw();
            plainTimes.push_back(ThreadMilliseconds() - start);
        }
    }
    return {Median(whole), Median(drawing), Median(plainTimes), snapshot.field.world.size(), snapshot.turned.size(),
            snapshot.confetti.size()};
}

void Print(const char* level, const Measured& m, int frames) {
    std::printf("maingame: %s: %zu upright and %zu turned sprites, %zu confetti; whole frame median %.3f ms, of it "
                "drawing %.3f ms; plain SDL median %.3f ms (CPU, %d frames each); ratio drawing/plain %.3f\n",
                level, m.upright, m.turned, m.confetti, m.whole, m.drawing, m.plain, frames, m.drawing / m.plain);
}

int CountIf(const std::vector<Engine::Ref<MainGame::Prize>>& prizes, bool (*test)(const MainGame::Prize&)) {
    return static_cast<int>(std::count_if(prizes.begin(), prizes.end(), [test](const auto& p) { return test(*p); }));
}

}  // namespace

int main(int argc, char** argv) {
    const BenchArguments arguments = ParseBenchArguments(argc, argv, kFramesPerRound);
    Engine::Assets::SetRoot(arguments.assets);
    Engine::Screen::SetSize(FrameBench::kScreenWidth, FrameBench::kScreenHeight);
    Engine::Random::Seed(20240);
    const auto dataDir = std::filesystem::temp_directory_path() / ("ringtoss-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    int exitCode = 0;
    {
        Engine::EngineHost host(Engine::HostOptions{true, dataDir});
        Engine::Log::SetEnabled(false);  // the record's saves and the services' start-up
        MainGame::MainGameManager* manager = BootIntoMainGame(host);
        if (!manager) {
            std::fprintf(stderr, "maingame: the main game scene did not come up\n");
            exitCode = 1;
        } else {
            BestScoreEffect& effect = *manager->bestScoreEffect;
            // The host's own: it draws headless frames when asked.
            auto& renderer = dynamic_cast<Engine::Renderer&>(*host.GetRuntime().Renderer());
            const Measured still = Measure(arguments.frames, host, renderer, effect, *manager, false);
            MainGameBench::RaiseToLevel12(*manager->laneManager);
            const Measured busiest = Measure(arguments.frames, host, renderer, effect, *manager, true);

            const auto& prizes = manager->laneManager->Prizes();
            const int moving = CountIf(prizes, [](const MainGame::Prize& p) { return p.IsMoveStart(); });
            const int swinging = CountIf(prizes, [](const MainGame::Prize& p) {
                return p.PendulumSequence().has_value() && p.PendulumSequence()->IsPlaying();
            });
            std::printf("maingame: the real scene at %dx%d, %s renderer; %zu prizes; at level 12 %d moving and %d "
                        "swinging, lanes bobbing, best-score confetti flying\n",
                        FrameBench::kScreenWidth, FrameBench::kScreenHeight, renderer.BackendName().c_str(),
                        prizes.size(), moving, swinging);
            Print("level 1", still, arguments.frames);
            Print("level 12", busiest, arguments.frames);
            std::printf("maingame: errors logged %zu\n", Engine::Log::Errors().size());
            if (!arguments.png.empty() && renderer.SavePng(arguments.png))
                std::printf("maingame: saved the last level 12 frame to %s\n", arguments.png.c_str());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return exitCode;
}
