#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "app/StateDump.h"
#include "app/StopSignal.h"
#include "app/autoplay/AutoPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DecodeAhead.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/ReadAhead.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/EngineHost.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiQuery.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "game/data/model/PlayerDataManager.h"
#include "engine/platform/UserDataFolder.h"
#include "engine/storage/PrefStore.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"
#include "game/shell/GameSettings.h"
#include "game/text/Texts.h"

namespace {
constexpr const char* kAppName = "ringtoss";
constexpr const char* kLogFileName = "ringtoss.log";
constexpr const char* kReadAheadList = "startup-files.list";
constexpr std::size_t kLogFileBytes = 200 * 1024;  // the file and its one older copy: 400 KB at most

// The data folder is made before anything is written there, and the log's
// full text goes to a file in it (the browser keeps none: its folder is the save's).
void PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::Log::Error("The data folder " + folder.string() + " cannot be made: " + error.message());
        return;
    }
#ifndef __EMSCRIPTEN__
    Engine::Log::SetFile(folder / kLogFileName, kLogFileBytes);
#endif
}

// The XDG data home's folder for the game. Earlier versions named the
// folder twice ("ringtoss/ringtoss"): a save found there is moved up once.
std::filesystem::path DefaultDataDirectory() {
    const std::filesystem::path folder = Engine::UserDataFolder::Default(kAppName);
    if (folder.empty()) {
        Engine::Log::Error("No home folder is known (HOME is unset): the game cannot be saved; pass --data-dir DIR");
        return {};
    }
    PrepareDataFolder(folder);
    return Engine::UserDataFolder::AdoptOlder(folder / kAppName, folder, Engine::PrefStore::kFileName);
}
}  // namespace

App::App(Options options) : options_(std::move(options)) {}

App::~App() {
    Engine::DecodeAhead::End();
    Engine::ReadAhead::Wait();
    host_.reset();
    Engine::Assets::ReleaseAll();
    Engine::Log::SetFile({}, 0);
}

int App::Start(const std::string& executable) {
    Engine::Memory::ShareOneArena();
    Engine::Log::SetTerminalLevel(options_.logLevel);
    const auto assets = options_.assetsDir.empty() ? Engine::Assets::FindRoot(executable) : options_.assetsDir;
    if (assets.empty() || !std::filesystem::is_directory(assets / "Data")) {
        std::fprintf(stderr, "ringtoss: no assets found%s; pass --assets DIR\n",
                     options_.assetsDir.empty() ? " beside the executable" : (" in " + assets.string()).c_str());
        return 1;
    }
    Engine::Assets::SetRoot(assets);
    // The build's smaller pictures belong to the assets beside the executable, not to others passed in.
    if (options_.assetsDir.empty()) Engine::Assets::SetDetailRoot(Engine::Assets::FindDetailRoot(executable));
    ApplyDeviceOptions();

    if (!options_.dataDir.empty()) PrepareDataFolder(options_.dataDir);
    const auto dataDir = options_.dataDir.empty() ? DefaultDataDirectory() : options_.dataDir;
    if (std::string busy; !dataLock_.Take(dataDir, busy)) {
        std::fprintf(stderr, "ringtoss: %s\n", busy.c_str());
        return 4;
    }
    Engine::Device::SetDataDirectory(dataDir);
    StartDecodeAhead(StartReadAhead(assets, dataDir));
    Engine::HostOptions host{options_.headless, dataDir};
    if (options_.size) std::tie(host.windowWidth, host.windowHeight) = *options_.size;
    host.fullscreen = options_.fullscreen;
    host_ = std::make_unique<Engine::EngineHost>(host);
    runtime_ = &host_->GetRuntime();
    runtime_->OnFirstFrameDrawn = [list = dataDir / kReadAheadList] {
        Engine::DecodeAhead::End();
        Engine::ReadAhead::Finish(list);
    };
    if (!host_->HasDisplay()) {
        std::fprintf(stderr, "ringtoss: no window could be opened; run it with --headless instead\n");
        return 1;
    }
    if (!LoadInputScript()) return 2;
    StartAutoPlayer();
    ScheduleScreenshots();
    RecordDrawList();
    StartGame(assets, executable);
    return 0;
}

// What the last start read before its first frame, or on a first start what
// the build's own start read, is asked of the disk while the window opens.
std::vector<Engine::ReadAhead::File> App::StartReadAhead(const std::filesystem::path& assets,
                                                         const std::filesystem::path& dataDir) {
    const auto detail = Engine::Assets::DetailRoot();
    std::vector<std::filesystem::path> lists = {dataDir / kReadAheadList};
    if (!detail.empty()) lists.push_back(detail / kReadAheadList);
    return Engine::ReadAhead::Begin(lists, {{'a', assets}, {'d', detail}, {'u', dataDir}});
}

// The pictures of those files, for the window's first frame, are decoded on
// threads meanwhile: shipped pictures only, never a file of the data folder.
void App::StartDecodeAhead(const std::vector<Engine::ReadAhead::File>& files) {
    if (options_.headless) return;  // no first frame shown
    std::vector<std::filesystem::path> pictures;
    for (const auto& file : files)
        if ((file.root == 'a' || file.root == 'd') && file.bytes == 0 && file.path.extension() == ".png")
            pictures.push_back(file.path);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    Engine::DecodeAhead::Begin(pictures, std::clamp(cores - 1, 1, Engine::DecodeAhead::kMaxThreads));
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
    // The boot scene is gone by the end of its first frame: the window shows the first real scene first.
    runtime_->HoldPresentsThrough("Empty");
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

void App::RecordDrawList() {
    if (!options_.drawList) return;
    runtime_->OnInput = [this, previous = runtime_->OnInput](Engine::InputState& input, std::int64_t frame) {
        if (previous) previous(input, frame);
        auto* renderer = dynamic_cast<Engine::Renderer*>(runtime_->Renderer());
        if (!renderer || frame < options_.drawList->first || isDrawListDone_) return;
        if (frame == options_.drawList->first)
            renderer->RecordDrawList(options_.drawList->second, [this](bool saved) {
                isDrawListDone_ = true;
                if (!saved) exitCode_ = 1;
                runtime_->RequestQuit();
            });
        if (options_.headless) renderer->Render();  // headless frames are drawn only when asked
    };
}

void App::Frame() {
    host_->Frame();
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
    // A frame not presented showed nothing to keep a pace with: the next one goes on at once.
    if (runtime_->WasLastFrameHeld()) {
        nextFrameTicks_ = 0;
        return;
    }
    // The first frame, or one that ran late, goes on at once: waiting a whole
    // frame after it would only show the next one later (the start included).
    if (nextFrameTicks_ == 0 || now > nextFrameTicks_ + frameTicks) {
        nextFrameTicks_ = now;
        return;
    }
    nextFrameTicks_ += frameTicks;
    if (nextFrameTicks_ > now) SDL_Delay(static_cast<Uint32>((nextFrameTicks_ - now) * 1000 / frequency));
}

bool App::IsDone() const {
    if (runtime_->QuitRequested() || StopSignal::Received()) return true;
    return options_.frames && runtime_->Timing().frameCount >= *options_.frames;
}

int App::Finish() {
    // Stopped from outside: what the record holds goes to the disk (a save
    // that failed earlier gets its retry), and the exit code says why it ended.
    if (const int signal = StopSignal::Received()) {
        PlayerDataManager::Instance().Save();
        exitCode_ = 128 + signal;
    }
    if (!options_.stateFile.empty() && !WriteState(*runtime_, options_.stateFile) && exitCode_ == 0) exitCode_ = 1;
    return exitCode_;
}
