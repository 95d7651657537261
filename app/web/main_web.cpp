// The browser's entry. Before main runs, the page's shim (web/shell.js) has
// put the boot pack of the game's files in place (the rest streams in),
// mounted the save folder on IndexedDB and read it back, fetched a scripted
// input if the page was asked for one, and turned the page's query into the
// game's options. The browser then calls one frame per animation callback
// (or per timer tick in timer mode); nothing here blocks.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StateDump.h"
#include "app/web/WebAssetArrivals.h"
#include "app/web/WebPage.h"
#include "app/web/WebPlatform.h"
#include "app/web/WebShareSheet.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PrefStore.h"
#include "game/shell/EnumExtensions.h"
#include "game/shell/SceneManager.h"

namespace {
// Where the page's file system puts the game: its assets and config under /game.
constexpr const char* kExecutable = "/game/bin/ringtoss";

// The page keeps the game for its whole life: main returns, the frames go on.
std::unique_ptr<App> gApp;
WebShareSheet gShareSheet;
WebAssetArrivals gArrivals;
bool gIsFirstFrameDone = false;

// The first drawn frame is the first scene's (the title or the tutorial, its
// files here), not the empty boot scene's before it.
bool ShowsFirstScene(Engine::Runtime& runtime) {
    const Engine::Scene* scene = runtime.ActiveScene();
    return scene && WebAssetArrivals::IsSceneReady(scene->Name()) &&
           scene->Name() != ExtensionMethods::EnumExtensions::Name(SceneManager::SceneNames::Empty);
}

void RunFrame() {
    const std::int64_t framesBefore = gApp->GetRuntime().Timing().frameCount;
    const bool isFirstSceneFrame = !gIsFirstFrameDone && ShowsFirstScene(gApp->GetRuntime());
    gApp->Frame();
    // A tab hidden while loading runs paused frames: the first is the first that ran.
    if (isFirstSceneFrame && gApp->GetRuntime().Timing().frameCount > framesBefore) {
        gIsFirstFrameDone = true;
        WebPage::OnFirstFrame();
    }
    if (!gApp->IsDone()) return;
    emscripten_cancel_main_loop();
    WebPage::OnExit(gApp->Finish());
}

void InstallBrowserServices() {
    // Every committed save is copied to IndexedDB at once.
    Engine::PrefStore::OnCommitted = [](const std::filesystem::path&) { WebPage::SyncSave(); };
    Sdk::ShareSheet::Use(&gShareSheet);
    Engine::AssetArrivals::Use(&gArrivals);
    if (WebPage::CanVibrate()) Engine::Device::SetVibrator(&WebPage::Vibrate);
    Engine::Device::SetLanguageDetector(&WebPage::PreferredLanguage);
}

int Exit(int exitCode) {
    WebPage::OnExit(exitCode);
    return exitCode;
}
}  // namespace

// The state a scripted run leaves behind (as the desktop's --state file), for the page's checks.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ringtoss_state() {
    static std::string state;
    state = gApp ? DescribeState(gApp->GetRuntime()) : "null";
    return state.c_str();
}

// Timer mode's frames, from now on one per animation frame, each still 1/60 s:
// the page bench plays to its level back to back, then times the same game as
// the display paces it.
extern "C" EMSCRIPTEN_KEEPALIVE void ringtoss_pace_by_display() { emscripten_set_main_loop_timing(EM_TIMING_RAF, 1); }

// The page bench's plain WebGL page draws the game's own frame: the next one
// is recorded as a draw list into `directory` of the page's file system.
extern "C" EMSCRIPTEN_KEEPALIVE void ringtoss_record_draw_list(const char* directory) {
    auto* renderer = gApp ? dynamic_cast<Engine::Renderer*>(gApp->GetRuntime().Renderer()) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "ringtoss: no frame to record: the game draws nothing\n");
        return;
    }
    renderer->RecordDrawList(directory, [](bool saved) {
        if (!saved) std::fprintf(stderr, "ringtoss: the frame's draw list could not be saved\n");
    });
}

int main(int argc, char** argv) {
    Options options;
    std::string message;
    switch (ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, message)) {
        case ParseOutcome::ExitOk: std::fputs(message.c_str(), stdout); return Exit(0);
        case ParseOutcome::BadOptions: std::fprintf(stderr, "ringtoss: %s\n", message.c_str()); return Exit(2);
        case ParseOutcome::Run: break;
    }
    InstallBrowserServices();
    gApp = std::make_unique<App>(std::move(options));
    if (int failed = gApp->Start(kExecutable)) return Exit(failed);
    const bool isTimerMode = WebPage::IsTimerMode();
    gApp->GetRuntime().SetPlatform(std::make_unique<WebPlatform>(isTimerMode));
    gApp->GetRuntime().IsSceneReady = &WebAssetArrivals::IsSceneReady;
    emscripten_set_main_loop(&RunFrame, 0, false);
    if (isTimerMode) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}
