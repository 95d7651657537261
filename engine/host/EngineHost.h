#pragma once
#include <filesystem>
#include <memory>

namespace Engine {

class Runtime;
class TweenManager;

struct HostOptions {
    bool headless = true;
    std::filesystem::path dataDir;  // empty: no preference store
    // The window, when not headless (the game screen is Engine::Screen's size).
    int windowWidth = 540, windowHeight = 960;
    bool fullscreen = false;
};

// Puts the engine together: the runtime and the modules it drives (tweens,
// physics, audio, rendering and the platform). The app makes one; so does a
// test that runs real scenes.
class EngineHost {
public:
    explicit EngineHost(HostOptions options);
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    Runtime& GetRuntime() { return *runtime_; }
    // False when a window was asked for and none could be opened.
    bool HasDisplay() const { return hasDisplay_; }
    TweenManager& Tweens() { return *tweens_; }
    void Frame();
    void RunFrames(int count);

private:
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Runtime> runtime_;
    bool hasDisplay_ = true;
};

}  // namespace Engine
