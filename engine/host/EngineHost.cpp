#include "engine/host/EngineHost.h"

#include <SDL.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPlatform.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

EngineHost::EngineHost(HostOptions options)
    : tweens_(std::make_unique<TweenManager>()),
      runtime_(std::make_unique<Runtime>(RuntimeOptions{options.headless, options.dataDir})) {
    TweenManager::SetCurrent(tweens_.get());
    runtime_->OnTweenStep = [tweens = tweens_.get()](float dt) { tweens->Advance(dt, Time::UnscaledDeltaTime()); };
    runtime_->SetPhysics(std::make_unique<PhysicsWorld>());
    if (options.headless) {
        AudioSystem::Open(true);
        runtime_->SetRenderer(std::make_unique<Renderer>());
        return;
    }
    auto window = GameWindow::Open({options.windowWidth, options.windowHeight, options.fullscreen});
    // The sound device opens while the renderer starts and the first scene is built:
    // the video system is up and the renderer's hints are set, so nothing else starts SDL meanwhile.
    Renderer::UseSmoothScaling();
    AudioSystem::BeginOpen(false);
    if (!window) {
        hasDisplay_ = false;
        return;
    }
    runtime_->SetPlatform(std::make_unique<SdlPlatform>(window));
    runtime_->SetRenderer(std::make_unique<Renderer>(window));
}

// The scenes go first, while the modules their components use still exist.
EngineHost::~EngineHost() {
    runtime_.reset();
    Assets::ReleaseAll();  // clips and textures before their systems close
    AudioSystem::Close();
    TweenManager::SetCurrent(nullptr);
    tweens_.reset();
}

void EngineHost::Frame() {
    runtime_->Frame();
    AudioClip::LetGoUnused(SDL_GetTicks64());
}

void EngineHost::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

}  // namespace Engine
