#pragma once
#include <filesystem>
#include <memory>

namespace Engine {

class Runtime;
class TweenManager;

struct HostOptions {
    bool headless = true;
    std::filesystem::path dataDir;  // empty: no preference store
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
    TweenManager& Tweens() { return *tweens_; }
    void Frame();
    void RunFrames(int count);

private:
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace Engine
