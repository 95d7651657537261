#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ScreenCapture.h"
#include "TestFolders.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/EngineHost.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/storage/PrefStore.h"
#include "game/scenes/FieldLayout.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTree.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/Player.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"

namespace GameTest {

// One line of scripted input, `frame` frames after the present one.
struct ScriptStep {
    int frame;
    std::string command;
};

// A swipe on the reference screen, up from the waiting ring.
struct Throw {
    float upPixels;
    float sidewaysPixels;
    int frames;
};
// What the tuned ring reaches, thrown straight up: the middle prize of each lane.
constexpr Throw kFrontLane{190, 0, 6};
constexpr Throw kMiddleLane{310, 0, 12};
constexpr Throw kBackLane{600, 0, 6};
// Too weak for any lane: the ring drops out of the screen.
constexpr Throw kFallShort{100, 0, 12};

// The scripted-input line of a throw.
inline std::string Swipe(const Throw& t) {
    constexpr float kRingX = 540 + FieldLayout::RingSpawnX * 100, kRingY = 960 - FieldLayout::RingSpawnY * 100;
    return "swipe " + std::to_string(kRingX) + " " + std::to_string(kRingY) + " " +
           std::to_string(kRingX + t.sidewaysPixels) + " " + std::to_string(kRingY - t.upPixels) + " " +
           std::to_string(t.frames);
}

// A headless engine as a run of the game starts it: the reference
// 1080 x 1920 screen without a safe area, English, the game's assets, a
// fresh data directory and fresh player and master records. Input reaches
// the game through the engine's own input path, frame by frame: scripted
// input as the app feeds it, and taps on UI objects by name.
class GameFixture : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 60;

    GameFixture() {
        std::filesystem::create_directories(DataDirectory());
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::ClearSafeArea();
        Engine::Device::SetLanguage("en");
        Engine::Device::SetDataDirectory(DataDirectory());
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        StartEngine();
    }
    ~GameFixture() override {
        host_.reset();
        EmptySceneManager::SetSceneOverride("");
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        Engine::Clock::UseDeviceTime();
        Engine::Assets::ReleaseAll();
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    }

    Engine::Runtime& Runtime() { return host_->GetRuntime(); }
    // A new engine over the same data directory, as the next start of the app finds it.
    void RestartEngine() {
        host_.reset();
        script_.reset();
        pendingInput_.clear();
        areGameScenesRegistered_ = false;
        StartEngine();
    }
    // The test's own folder; the store lives in its "data".
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::filesystem::path DataDirectory() const { return folder_ / "data"; }

    // Boots the game from "Empty"; `scene` instead of the router's choice when given.
    void BootGame(const std::string& scene = "") {
        if (!areGameScenesRegistered_) RegisterGameScenes(Runtime());
        areGameScenesRegistered_ = true;
        EmptySceneManager::SetSceneOverride(scene);
        Runtime().LoadScene("Empty");
    }

    // The record the next start finds in the store.
    void StoreRecord(const Data::Model::Player& player) {
        Engine::Prefs::SetString(PlayerDataManager::PlayerDataKey, player.ToJsonText());
        PlayerDataManager::ResetForTest();
    }
    // The record as it is in the store now.
    Data::Model::Player StoredRecord() const {
        std::string error;
        auto stored =
            Data::Model::Player::FromJsonText(Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey), error);
        EXPECT_TRUE(stored.has_value()) << error;
        return stored.value_or(Data::Model::Player{});
    }

    void RunFrames(int count) { host_->RunFrames(count); }
    void Frames(int count) { RunFrames(count); }
    void Seconds(float seconds) { RunFrames(static_cast<int>(seconds * FramesPerSecond + 0.5f)); }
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

    // Scripted input from the next frame on, as the app feeds an input script.
    void Perform(const std::vector<ScriptStep>& steps) {
        const std::int64_t now = Engine::Time::FrameCount();
        std::string text;
        for (const ScriptStep& step : steps) text += std::to_string(now + step.frame) + " " + step.command + "\n";
        std::string error;
        script_ = Engine::InputScript::Parse(text, error);
        ASSERT_TRUE(script_) << error;
    }
    void Perform(const std::string& command) { Perform({{1, command}}); }

    // A press on the named UI object's centre, and its release in the next frame.
    void Tap(const std::string& name) {
        const std::optional<Engine::Vector2> at = Engine::UiQuery::FindTapTarget(name);
        ASSERT_TRUE(at.has_value()) << "no UI object named " << name;
        TapAt(*at);
    }
    void TapAt(Engine::Vector2 at) {
        Feed([at](Engine::InputState& in) { in.PointerDown(0, at); });
        Feed([at](Engine::InputState& in) { in.PointerUp(0, at); });
    }
    bool IsReachable(const std::string& name) { return Engine::UiQuery::IsReachable(name); }
    // Runs frames until a tap would reach the named object; false if it never does.
    bool WaitReachable(const std::string& name, int limit = 600) {
        RunUntil([&] { return IsReachable(name); }, limit);
        return IsReachable(name);
    }

    // Runs one frame and returns it as the game drew it.
    ScreenCapture CaptureFrame() {
        const std::filesystem::path file = Folder() / "capture.png";
        std::filesystem::remove(file);
        Runtime().CaptureFrame(file);
        RunFrames(1);
        return ScreenCapture(file);
    }
    // The screen pixels the topmost active UI object of that name covers; none when there is none.
    static std::optional<PixelBox> ScreenBoxOf(const std::string& name) {
        const std::vector<Engine::UiNode> nodes = Engine::UiTree::CollectAll();
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            if (node->object->Name() != name) continue;
            const Engine::Vector2 a = node->toScreen.Apply({node->rect.x, node->rect.y});
            const Engine::Vector2 b =
                node->toScreen.Apply({node->rect.x + node->rect.width, node->rect.y + node->rect.height});
            return PixelBox{static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                            static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))};
        }
        return std::nullopt;
    }

private:
    void StartEngine() {
        host_.emplace(Engine::HostOptions{true, DataDirectory()});
        Runtime().OnInput = [this](Engine::InputState& input, std::int64_t frame) {
            if (script_) script_->Apply(input, frame);
            for (auto& event : std::exchange(pendingInput_, {})) event(input);
        };
    }

    // One frame with this input.
    void Feed(std::function<void(Engine::InputState&)> event) {
        pendingInput_.push_back(std::move(event));
        host_->Frame();
    }

    TestFolders::Folder folder_{"game-test"};
    std::optional<Engine::EngineHost> host_;
    std::optional<Engine::InputScript> script_;
    std::vector<std::function<void(Engine::InputState&)>> pendingInput_;
    bool areGameScenesRegistered_ = false;
};

}  // namespace GameTest
