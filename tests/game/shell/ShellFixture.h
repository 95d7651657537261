#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "../TestFolders.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineHost.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/storage/PrefStore.h"
#include "game/data/model/PlayerDataManager.h"

namespace ShellTest {

using TestFolders::FreshDirectory;

// A headless engine over a fresh data directory, on a 1080 x 1920 screen
// with the game's assets and a fresh player record, as a run starts.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : dataDirectory_(FreshDirectory("shell-test")) {
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::ClearSafeArea();
        Engine::Device::SetLanguage("en");
        Engine::Device::SetDataDirectory(dataDirectory_);
        PlayerDataManager::ResetForTest();
        host_.emplace(Engine::HostOptions{true, dataDirectory_});
    }
    ~EngineTest() override {
        host_.reset();
        PlayerDataManager::ResetForTest();
        std::error_code ignored;
        std::filesystem::remove_all(dataDirectory_, ignored);
    }

    Engine::Runtime& Runtime() { return host_->GetRuntime(); }
    void RunFrames(int count) { host_->RunFrames(count); }
    // Runs frames until `done` holds, at most `limit`; the frames it took.
    int RunUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            host_->Frame();
            ++frames;
        }
        return frames;
    }
    std::string ActiveSceneName() { return Runtime().ActiveScene() ? Runtime().ActiveScene()->Name() : ""; }

    // A scene of one root object built by `build`, loaded and awake.
    Engine::SceneObject& BuildTestScene(const std::function<void(Engine::SceneObject&)>& build) {
        Runtime().RegisterScene("Test", [build](Engine::Scene& scene) { build(scene.CreateObject("Root")); });
        Runtime().LoadScene("Test");
        RunFrames(1);
        // A root that marked itself to survive scene changes has moved to the survivors.
        Engine::SceneObject* root = Runtime().ActiveScene()->Find("Root");
        return root ? *root : *Runtime().Survivors().Find("Root");
    }

    const std::filesystem::path& DataDirectory() const { return dataDirectory_; }

private:
    std::filesystem::path dataDirectory_;
    std::optional<Engine::EngineHost> host_;
};

}  // namespace ShellTest
