#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../TestFolders.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/EngineHost.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/UiQuery.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/Player.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/main_game/Prize.h"
#include "game/main_game/Ring.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TutorialScene.h"
#include "game/shell/EmptySceneManager.h"
#include "game/tutorial/TutorialManager.h"

namespace TutorialTest {

using EndType = MainGame::Ring::ThrowEndType;

// Swipes on the 1080 x 1920 reference screen, up from the waiting ring.
struct Throw {
    float upPixels;
    float sidewaysPixels;
    int frames;
};
// Thrown straight up, the ring comes down around the middle prize of each lane.
constexpr Throw kFrontLane{300, 0, 6};
constexpr Throw kMiddleLane{600, 0, 12};
constexpr Throw kBackLane{1000, 0, 6};
// Onto the middle lane, well to the right of its prize.
constexpr Throw kMiddleLaneBesideThePrize{600, 150, 12};
// Too weak for any lane: the ring drops out of the screen.
constexpr Throw kFallShort{100, 0, 12};

// What the guides show: the arrow's longest stretch and the finger's highest
// rise over one loop of theirs.
struct GuideReach {
    float arrowHeight;
    float fingerRise;
};

// The whole game, booted headless on the reference screen over a fresh data
// directory with the shipped assets. An unfinished first play routes it into
// the tutorial. Throws and taps go through the engine's input path.
class TutorialFixture : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 60;

    TutorialFixture() : dir_(FreshDirectory()) {
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::ClearSafeArea();
        Engine::Device::SetLanguage("en");
        Engine::Device::SetDataDirectory(dir_);
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        host_.emplace(Engine::HostOptions{true, dir_});
        RegisterGameScenes(host_->GetRuntime());
        host_->GetRuntime().OnInput = [this](Engine::InputState& input, std::int64_t frame) {
            if (script_) script_->Apply(input, frame);
            for (auto& event : std::exchange(pendingInput_, {})) event(input);
        };
    }
    ~TutorialFixture() override {
        host_.reset();
        EmptySceneManager::SetSceneOverride("");
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // The record the start finds in the store.
    void StoreRecord(const Data::Model::Player& player) {
        Engine::Prefs::SetString(PlayerDataManager::PlayerDataKey, player.ToJsonText());
        PlayerDataManager::ResetForTest();
    }
    Data::Model::Player StoredRecord() const {
        std::string error;
        auto stored =
            Data::Model::Player::FromJsonText(Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey), error);
        EXPECT_TRUE(stored.has_value()) << error;
        return stored.value_or(Data::Model::Player{});
    }

    // Boots from "Empty" and runs until the tutorial's start routine has set up the field.
    void Boot() {
        host_->GetRuntime().LoadScene("Empty");
        RunUntil([this] {
            manager = host_->GetRuntime().FindObjectOfType<Tutorial::TutorialManager>();
            return manager && manager->Prizes().size() == 3;
        });
        ASSERT_NE(manager, nullptr) << "the tutorial did not start";
        ASSERT_EQ(manager->Prizes().size(), 3u);
        // Listens in on the ring's reports on their way to the controller.
        GetRing().OnThrowEnd = [this, settle = GetRing().OnThrowEnd](EndType type) {
            reports_.push_back(type);
            settle(type);
        };
        GetRing().OnFallStart = [this, arm = GetRing().OnFallStart](Engine::Vector3 position) {
            arm(position);
            if (onArmed) onArmed();
        };
    }

    MainGame::Ring& GetRing() const { return *manager->ring; }
    MainGame::Prize* ShownPrize() const {
        for (const auto& prize : manager->Prizes())
            if (prize && prize->Object().ActiveSelf()) return prize.Get();
        return nullptr;
    }

    struct Outcome {
        EndType type;
        int settleFrames;  // from the ring's report until it waits for the next throw
    };

    // Throws and waits until the controller has put the ring back.
    Outcome ThrowAndSettle(const Throw& t) {
        const std::size_t before = reports_.size();
        Perform(Swipe(t));
        RunUntil([&] { return reports_.size() > before; }, 400);
        EXPECT_EQ(reports_.size(), before + 1) << "the throw was not reported once";
        if (reports_.size() <= before) return {EndType::ForceFailure, -1};
        const int settleFrames =
            RunUntil([&] { return GetRing().MyState() == MainGame::Ring::State::Wait; }, 200);
        return {reports_.back(), settleFrames};
    }

    // One loop of both guides, watched frame by frame while the ring waits.
    GuideReach WatchGuides() {
        const Engine::SpriteRenderer* shaft = manager->arrowAnimator->Object().GetComponent<Engine::SpriteRenderer>();
        const Engine::Transform& finger = manager->fingerAnimator->GetTransform();
        GuideReach reach{0, 0};
        for (int frame = 0; frame < FramesPerSecond * 5 / 4 + 2; ++frame) {
            host_->Frame();
            reach.arrowHeight = std::max(reach.arrowHeight, shaft->Size().y);
            reach.fingerRise =
                std::max(reach.fingerRise, finger.LocalPosition().y - TutorialScene::FingerPosition.y);
        }
        return reach;
    }

    // A press on the UI object's centre, and its release in the next frame.
    void Tap(const std::string& name) {
        const std::optional<Engine::Vector2> at = Engine::UiQuery::FindTapTarget(name);
        ASSERT_TRUE(at.has_value()) << "no UI object named " << name;
        ASSERT_TRUE(Engine::UiQuery::IsReachable(name)) << name << " cannot be tapped";
        pendingInput_.push_back([at](Engine::InputState& in) { in.PointerDown(0, *at); });
        host_->Frame();
        pendingInput_.push_back([at](Engine::InputState& in) { in.PointerUp(0, *at); });
        host_->Frame();
    }

    std::string ActiveSceneName() {
        const Engine::Scene* scene = host_->GetRuntime().ActiveScene();
        return scene ? scene->Name() : "";
    }
    void Seconds(float seconds) { host_->RunFrames(static_cast<int>(seconds * FramesPerSecond + 0.5f)); }
    int RunUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            host_->Frame();
            ++frames;
        }
        return frames;
    }

    Tutorial::TutorialManager* manager = nullptr;
    // Runs once the controller has armed the field under a falling ring.
    std::function<void()> onArmed;

private:
    static std::string Swipe(const Throw& t) {
        constexpr float kRingX = 540, kRingY = 1600;
        return "swipe " + std::to_string(kRingX) + " " + std::to_string(kRingY) + " " +
               std::to_string(kRingX + t.sidewaysPixels) + " " + std::to_string(kRingY - t.upPixels) + " " +
               std::to_string(t.frames);
    }

    void Perform(const std::string& command) {
        std::string error;
        script_ = Engine::InputScript::Parse(std::to_string(Engine::Time::FrameCount() + 1) + " " + command + "\n",
                                             error);
        ASSERT_TRUE(script_) << error;
    }

    static std::filesystem::path FreshDirectory() { return TestFolders::FreshDirectory("tutorial"); }

    std::filesystem::path dir_;
    std::optional<Engine::EngineHost> host_;
    std::optional<Engine::InputScript> script_;
    std::vector<std::function<void(Engine::InputState&)>> pendingInput_;
    std::vector<EndType> reports_;
};

}  // namespace TutorialTest
