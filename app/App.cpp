#include "app/App.h"

#include <SDL.h>

#include <cstdio>

#include "app/StateDump.h"
#include "app/autoplay/AutoPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/EngineHost.h"
#include "engine/ui/UiQuery.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"
#include "game/shell/GameSettings.h"
#include "game/text/Texts.h"

namespace {
std::filesystem::path DefaultDataDirectory() {
    char* path = SDL_GetPrefPath("ringtoss", "ringtoss");
    std::filesystem::path dir = path ? path : ".";
    SDL_free(path);
    return dir;
}
}  // namespace

App::App(Options options) : options_(std::move(options)) {}

App::~App() {
    host_.reset();
    Engine::Assets::ReleaseAll();
}

int App::Start(const std::string& executable) {
    const auto assets = options_.assetsDir.empty() ? Engine::Assets::FindRoot(executable) : options_.assetsDir;
    if (assets.empty() || !std::filesystem::is_directory(assets / "Data")) {
        std::fprintf(stderr, "ringtoss: no assets found%s; pass --assets DIR\n",
                     options_.assetsDir.empty() ? " beside the executable" : (" in " + assets.string()).c_str());
        return 1;
    }
    Engine::Assets::SetRoot(assets);
    ApplyDeviceOptions();

    const auto dataDir = options_.dataDir.empty() ? DefaultDataDirectory() : options_.dataDir;
    Engine::Device::SetDataDirectory(dataDir);
    Engine::HostOptions host{options_.headless, dataDir};
    if (options_.size) std::tie(host.windowWidth, host.windowHeight) = *options_.size;
    host.fullscreen = options_.fullscreen;
    host_ = std::make_unique<Engine::EngineHost>(host);
    runtime_ = &host_->GetRuntime();
    if (!host_->HasDisplay()) {
        std::fprintf(stderr, "ringtoss: no window could be opened; run it with --headless instead\n");
        return 1;
    }
    if (!LoadInputScript()) return 2;
    StartAutoPlayer();
    ScheduleScreenshots();
    StartGame(assets, executable);
    return 0;
}

// The game starts in its boot scene; the ads come from the house-ad stand-in.
void App::StartGame(const std::filesystem::path& assets, const std::string& executable) {
    GameSettings::Load(GameSettings::ShippedFiles(assets, executable), Engine::Device::DataDirectory());
    Texts::Use(GameLanguages::DeviceTag());
    Sdk::HouseAdOptions ads = options_.ads;
    ads.isAutoClosing = options_.headless;
    adSdk_ = std::make_unique<Sdk::HouseAdSdk>(ads);
    Sdk::AdSdk::Use(adSdk_.get());
    RegisterGameScenes(*runtime_);
    EmptySceneManager::SetSceneOverride(options_.scene);
    runtime_->LoadScene("Empty");
}

void App::ApplyDeviceOptions() {
    int width = options_.headless ? 1080 : 540, height = options_.headless ? 1920 : 960;
    if (auto device = Engine::Screen::FindDevice(options_.device)) {
        width = device->width;
        height = device->height;
        Engine::Screen::SetSafeArea(device->safeArea);
    }
    if (options_.size) std::tie(width, height) = *options_.size;
    Engine::Screen::SetSize(width, height);
    if (options_.safeArea) Engine::Screen::SetSafeArea(*options_.safeArea);

    Engine::Device::SetLanguage(options_.lang.value_or(Engine::Device::DetectLanguage()));
    if (options_.clock) Engine::Clock::Set(*options_.clock);
    Engine::Random::Seed(options_.seed.value_or(static_cast<std::uint64_t>(SDL_GetPerformanceCounter())));
}

bool App::LoadInputScript() {
    if (options_.inputFile.empty()) return true;
    std::string error;
    script_ = Engine::InputScript::Load(options_.inputFile, error);
    if (!script_) {
        std::fprintf(stderr, "ringtoss: %s\n", error.c_str());
        return false;
    }
    Engine::InputScript::Hooks hooks;
    hooks.findTapTarget = &Engine::UiQuery::FindTapTarget;
    hooks.isReachable = &Engine::UiQuery::IsReachable;
    hooks.activeSceneName = [this] { return runtime_->ActiveScene() ? runtime_->ActiveScene()->Name() : std::string(); };
    hooks.quit = [this] { runtime_->RequestQuit(); };
    hooks.fail = [this](int code) {
        exitCode_ = code;
        runtime_->RequestQuit();
    };
    script_->SetHooks(std::move(hooks));
    runtime_->OnInput = [this](Engine::InputState& input, std::int64_t frame) { script_->Apply(input, frame); };
    return true;
}

// The built-in player acts after any scripted input of the same frame.
void App::StartAutoPlayer() {
    if (!options_.autoplaySkill) return;
    autoPlayer_ = std::make_unique<AutoPlay::AutoPlayer>(*options_.autoplaySkill, options_.seed.value_or(0));
    runtime_->OnInput = [this, previous = runtime_->OnInput](Engine::InputState& input, std::int64_t frame) {
        if (previous) previous(input, frame);
        autoPlayer_->Drive(*runtime_, input, frame);
    };
}

void App::ScheduleScreenshots() {
    if (options_.screenshots.empty()) return;
    runtime_->OnInput = [this, previous = runtime_->OnInput](Engine::InputState& input, std::int64_t frame) {
        if (previous) previous(input, frame);
        for (const auto& [shotFrame, file] : options_.screenshots)
            if (shotFrame == frame) runtime_->CaptureFrame(file);
    };
}

void App::Frame() {
    runtime_->Frame();
#ifndef __EMSCRIPTEN__
    if (!options_.headless) PaceFrame();
#endif
}

// The desktop keeps the target frame rate when vertical sync does not
// (a browser's animation callback paces the web build instead).
void App::PaceFrame() {
    const int fps = Engine::Time::TargetFrameRate();
    if (fps <= 0) return;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t frameTicks = frequency / static_cast<std::uint64_t>(fps);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrameTicks_ == 0 || now > nextFrameTicks_ + frameTicks) nextFrameTicks_ = now;
    nextFrameTicks_ += frameTicks;
    if (nextFrameTicks_ > now) SDL_Delay(static_cast<Uint32>((nextFrameTicks_ - now) * 1000 / frequency));
}

bool App::IsDone() const {
    if (runtime_->QuitRequested()) return true;
    return options_.frames && runtime_->Timing().frameCount >= *options_.frames;
}

int App::Finish() {
    if (!options_.stateFile.empty() && !WriteState(*runtime_, options_.stateFile) && exitCode_ == 0) exitCode_ = 1;
    return exitCode_;
}
