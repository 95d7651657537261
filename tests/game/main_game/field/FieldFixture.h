#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineHost.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/main_game/Lane.h"
#include "game/main_game/LaneManager.h"
#include "game/main_game/Prize.h"
#include "game/scenes/FieldLayout.h"
#include "game/scenes/LaneField.h"
#include "game/scenes/PrizeTemplate.h"

namespace FieldTest {

// The game's assets seen through a folder of links, with prize masters of
// chosen ratios added to its data tables.
class TestAssets {
public:
    TestAssets() : root_(MakeRoot()) {
        namespace fs = std::filesystem;
        const fs::path real = RINGTOSS_ASSETS_DIR;
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "Data") fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        fs::create_directory(root_ / "Data");
        for (const auto& entry : fs::directory_iterator(real / "Data"))
            fs::create_symlink(entry.path(), root_ / "Data" / entry.path().filename());
        Engine::Assets::SetRoot(root_);
    }
    ~TestAssets() {
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;

    // A prize master of the default prize pictures (scores 10, 20, 40, a
    // bonus of 200 and a fake) under the prize skin id `skinId`.
    void AddPrizeMaster(int skinId, int bonusRatio, int fakeRatio) const {
        auto prize = [](int score, const char* sprite, bool isBonus, bool isFake) {
            return nlohmann::json{{"score", score}, {"spSkin", sprite}, {"isBonus", isBonus}, {"isFake", isFake}};
        };
        const nlohmann::json master = {
            {"prizes",
             {prize(10, "Prize/2001_0", false, false), prize(20, "Prize/2001_1", false, false),
              prize(40, "Prize/2001_2", false, false), prize(200, "Prize/2001_bonus", true, false),
              prize(0, "Prize/2001_fake", false, true)}},
            {"bonusRatio", bonusRatio},
            {"fakeRatio", fakeRatio}};
        std::ofstream(root_ / "Data" / ("PrizeMaster_" + std::to_string(skinId) + ".json")) << master.dump(2);
    }

    // Where the run keeps its preference store.
    std::filesystem::path DataDirectory() const { return root_ / "Save"; }

private:
    static std::filesystem::path MakeRoot() {
        static std::atomic<int> counter = 0;
        auto root = std::filesystem::temp_directory_path() /
                    ("ringtoss-field-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        return root;
    }

    std::filesystem::path root_;
};

// Prize skins whose masters the tests write.
constexpr int OnlyNormalSkin = 9001;    // neither bonus nor fake
constexpr int FakeAfterFirstSkin = 9002;  // every draw a fake (the first is never one)
constexpr int BonusSkin = 9003;          // every draw the bonus prize
constexpr int HalfBonusSkin = 9004;      // bonus or normal, half and half

// A headless game runtime with real physics and tweens, the reference
// 1080 x 1920 screen and its camera (x -5.4 .. 5.4, y -9.6 .. 9.6), and a
// fresh player record.
class FieldFixture : public ::testing::Test {
protected:
    FieldFixture() : wasLogEnabled(Engine::Log::IsEnabled()) {
        Engine::Log::SetEnabled(false);  // the tests read what matters through LogCapture
        Engine::Log::ClearErrors();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::ClearSafeArea();
        Engine::Random::Seed(20240601);
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        assets.AddPrizeMaster(OnlyNormalSkin, 0, 0);
        assets.AddPrizeMaster(FakeAfterFirstSkin, 0, 100);
        assets.AddPrizeMaster(BonusSkin, 100, 0);
        assets.AddPrizeMaster(HalfBonusSkin, 50, 0);
        UsePrizeSkin(OnlyNormalSkin);

        Engine::SceneObject& cameraObject = runtime.CreateObject("Main Camera");
        cameraObject.SetTag(Engine::Camera::kMainCameraTag);
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(FieldLayout::CameraOrthographicSize);
    }
    ~FieldFixture() override {
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        Engine::Log::SetEnabled(wasLogEnabled);
    }

    static void UsePrizeSkin(int skinId) { PlayerDataManager::Instance().SetPrizeSkinId(skinId); }

    // The lanes and the LaneManager as a scene builds them: they wake once
    // their links are set, as the manager checks them then.
    LaneField::Field BuildLaneField() {
        LaneField::Field built;
        runtime.Instantiate(Engine::Template{"Field", [&](Engine::SceneObject& root) { built = LaneField::Build(root); }});
        return built;
    }

    // The scene's field of three lanes; the lanes take their pictures in the
    // first frame, then the field is built as the game does.
    void BuildField() {
        field = BuildLaneField();
        host.Frame();
        field.laneManager->Initialize();
    }

    // A lone prize on a lane, set up as the tutorial does.
    MainGame::Prize& CreatePrize(int laneIndex, Engine::Vector3 worldPosition) {
        Engine::SceneObject& object = runtime.Instantiate(PrizeTemplate());
        auto& prize = *object.GetComponent<MainGame::Prize>();
        prize.Initialize(laneIndex, laneIndex);
        prize.OnSuccessTriggerEvent = [this](MainGame::Prize& reporter) { reported.push_back(&reporter); };
        object.GetTransform().SetPosition(worldPosition);
        return prize;
    }

    MainGame::LaneManager& Manager() { return *field.laneManager; }
    MainGame::Lane& LaneAt(int laneIndex) { return *field.lanes[static_cast<std::size_t>(laneIndex)]; }
    MainGame::Prize& PrizeAt(std::size_t index) { return *Manager().Prizes().at(index).Get(); }

    // A trigger falling straight down through the field, as the ring's opening does.
    Engine::SceneObject& DropOpening(Engine::Vector2 from, float speed = 6.f) {
        Engine::SceneObject& object = runtime.CreateObject("Opening");
        object.GetTransform().SetPosition(from);
        auto& body = object.AddComponent<Engine::Rigidbody2D>();
        body.SetGravityScale(0);
        auto& box = object.AddComponent<Engine::BoxCollider2D>();
        box.SetSize({1.2f, 0.3f});
        box.SetIsTrigger(true);
        box.SetLayer(FieldLayout::LayerRingOpening);
        body.SetVelocity({0, -speed});
        return object;
    }

    void RunFrames(int count) { host.RunFrames(count); }
    void RunSeconds(float seconds) { host.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    const bool wasLogEnabled;
    TestAssets assets;
    Engine::EngineHost host{Engine::HostOptions{true, assets.DataDirectory()}};
    Engine::Runtime& runtime = host.GetRuntime();
    LaneField::Field field;
    std::vector<MainGame::Prize*> reported;
};

}  // namespace FieldTest
