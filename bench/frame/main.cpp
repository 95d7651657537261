// Draws a field like the main game's in the headless software renderer at
// 1080 x 1920 and prints the median CPU time per frame of the engine beside
// that of a plain SDL loop drawing the same pictures at the same places.
//   bench_frame [--frames N] [--png FILE] [ASSETS_DIR]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "EngineField.h"
#include "Field.h"
#include "BenchArguments.h"
#include "PlainFrame.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kWarmUpFrames = 20;
constexpr int kFramesPerRound = 10;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Times `frames` frames of each drawing, in alternating rounds so both see the same machine.
std::vector<std::vector<double>> TimeAlternately(int frames, const std::vector<std::function<void()>>& draws) {
    std::vector<std::vector<double>> times(draws.size());
    for (const auto& draw : draws)
        for (int i = 0; i < kWarmUpFrames; ++i) draw();
    for (int done = 0; done < frames; done += kFramesPerRound)
        for (std::size_t which = 0; which < draws.size(); ++which)
            for (int i = 0; i < kFramesPerRound; ++i) {
                const double start = ThreadMilliseconds();
                draws[which]();
                times[which].push_back(ThreadMilliseconds() - start);
            }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    const BenchArguments arguments = ParseBenchArguments(argc, argv, kFramesPerRound);
    Engine::Assets::SetRoot(arguments.assets);
    Engine::Screen::SetSize(FrameBench::kScreenWidth, FrameBench::kScreenHeight);
    Engine::Random::Seed(20240);
    Engine::Runtime runtime(Engine::RuntimeOptions{true, {}});
    const FrameBench::Field field = FrameBench::MakeField();
    FrameBench::EngineField scene(runtime, field);
    Engine::Renderer renderer;
    FrameBench::PlainFrame plain(field, scene.Confetti());

    // The sweep is measured in the same rounds, switched on for its own frames only.
    const auto times = TimeAlternately(arguments.frames, {[&] { renderer.Render(); }, [&] { plain.Draw(); },
                                                          [&] {
                                                              scene.SetSweep(true);
                                                              renderer.Render();
                                                              scene.SetSweep(false);
                                                          }});
    const double engine = Median(times[0]), limit = Median(times[1]), swept = Median(times[2]);
    std::printf("frame: %zu sprites, 2 labels, %d lives, %zu confetti, %dx%d, %s renderer\n", field.world.size(),
                field.lives, scene.Confetti().size(), FrameBench::kScreenWidth, FrameBench::kScreenHeight,
                renderer.BackendName().c_str());
    std::printf("frame: engine median %.3f ms, plain SDL median %.3f ms per frame (CPU, %d frames each)\n", engine,
                limit, arguments.frames);
    std::printf("frame: ratio %.3f (goal at most 1.2)\n", engine / limit);
    std::printf("frame: with the sweep on 3 bonus prizes, engine median %.3f ms (%+.3f ms)\n", swept, swept - engine);
    scene.SetSweep(true);
    if (!arguments.png.empty() && renderer.SavePng(arguments.png))
        std::printf("frame: saved the engine's frame to %s\n", arguments.png.c_str());
    return 0;
}
