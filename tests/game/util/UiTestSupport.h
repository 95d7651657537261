#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../TestFolders.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineHost.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/data/model/PlayerDataManager.h"

namespace UiTest {

// A fresh folder for the preference store, removed afterwards.
class TempDirectory : public TestFolders::Folder {
public:
    TempDirectory() : Folder("ui-test") {}
};

// A headless engine on the reference screen with a preference store of its
// own, a fresh player record, one UI event system and one canvas. Pointer
// input goes through the engine's own input path, frame by frame.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::ClearSafeArea();
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        PlayerDataManager::ResetForTest();
        runtime().OnInput = [this](Engine::InputState& input, std::int64_t) {
            for (auto& event : pendingInput_) event(input);
            pendingInput_.clear();
        };
        runtime().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        canvas_ = &runtime().CreateObject("Canvas");
        canvas_->AddComponent<Engine::Canvas>();
    }
    ~UiFixture() override { PlayerDataManager::ResetForTest(); }

    Engine::Runtime& runtime() { return host_.GetRuntime(); }
    Engine::SceneObject& Canvas() { return *canvas_; }

    // Builds under the canvas as a scene builder would: components wake once
    // the whole subtree and its fields are set.
    Engine::SceneObject& Build(const std::string& name, std::function<void(Engine::SceneObject&)> build) {
        return runtime().Instantiate(Engine::Template{name, std::move(build)}, canvas_);
    }

    void Frames(int count) { host_.RunFrames(count); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    void PressAt(Engine::Vector2 screen) { Feed([screen](Engine::InputState& in) { in.PointerDown(0, screen); }); }
    void ReleaseAt(Engine::Vector2 screen) { Feed([screen](Engine::InputState& in) { in.PointerUp(0, screen); }); }
    void TapAt(Engine::Vector2 screen) {
        PressAt(screen);
        ReleaseAt(screen);
    }

    // The centre of the named UI object where a tap would reach it.
    Engine::Vector2 CentreOf(const std::string& name) {
        std::optional<Engine::Vector2> target = Engine::UiQuery::FindTapTarget(name);
        EXPECT_TRUE(target.has_value()) << "no UI object named " << name;
        return target.value_or(Engine::Vector2{-1, -1});
    }
    void Tap(const std::string& name) { TapAt(CentreOf(name)); }
    bool IsReachable(const std::string& name) { return Engine::UiQuery::IsReachable(name); }

private:
    // One frame with this input.
    void Feed(std::function<void(Engine::InputState&)> event) {
        pendingInput_.push_back(std::move(event));
        host_.Frame();
    }

    TempDirectory dataDir_;
    Engine::EngineHost host_{Engine::HostOptions{true, dataDir_.Path()}};
    Engine::SceneObject* canvas_ = nullptr;
    std::vector<std::function<void(Engine::InputState&)>> pendingInput_;
};

}  // namespace UiTest
