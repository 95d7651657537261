#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/main_game/Ring.h"
#include "game/scenes/FieldLayout.h"
#include "game/scenes/FieldPhysics.h"
#include "game/scenes/RingTemplate.h"

namespace RingTest {

// The reference screen: 100 pixels per world unit, y down from the top left,
// the world's origin at its centre.
constexpr float kScreenWidth = 1080, kScreenHeight = 1920;
inline Engine::Vector2 ScreenOf(Engine::Vector2 world) {
    return {kScreenWidth / 2 + world.x * 100, kScreenHeight / 2 - world.y * 100};
}
// Where the ring waits, on screen.
inline const Engine::Vector2 kRingOnScreen = ScreenOf({FieldLayout::RingSpawnX, FieldLayout::RingSpawnY});

using Step = GameTest::ScriptStep;

inline std::string Swipe(Engine::Vector2 from, Engine::Vector2 to, int frames) {
    return "swipe " + std::to_string(from.x) + " " + std::to_string(from.y) + " " + std::to_string(to.x) + " " +
           std::to_string(to.y) + " " + std::to_string(frames);
}
inline std::string Press(Engine::Vector2 at) { return "press " + std::to_string(at.x) + " " + std::to_string(at.y); }
inline std::string Release(Engine::Vector2 at) {
    return "release " + std::to_string(at.x) + " " + std::to_string(at.y);
}

// What stands under the ring in a probe scene.
struct FieldProbe {
    bool hasLane = true;  // the front lane's plank, tagged "Lane" and always armed
    std::optional<std::string> prizeTriggerTag;  // a prize's success trigger at the lane's top, x = 0
    float prizeBodyWidth = 0;  // a prize's solid collider standing on the lane at x = 0; 0: none
};
inline FieldProbe WithoutLane() {
    FieldProbe probe;
    probe.hasLane = false;
    return probe;
}
inline FieldProbe WithPrizeTrigger(std::optional<std::string> tag) {
    FieldProbe probe;
    probe.prizeTriggerTag = std::move(tag);
    return probe;
}
inline FieldProbe WithPrizeBody(float width) {
    FieldProbe probe;
    probe.prizeBodyWidth = width;
    return probe;
}

// A headless engine with the game's assets on the reference screen, a fresh
// player record in a store of its own, and the ring of the main game over a
// probe field, thrown through scripted input as the app feeds it.
class RingSceneFixture : public GameTest::GameFixture {
protected:
    // Builds the probe scene, runs its first frame and initializes the ring
    // as its controller would, recording the ring's reports.
    MainGame::Ring& LoadProbe(const FieldProbe& probe = {}) {
        Runtime().RegisterScene("RingProbe", [probe](Engine::Scene& scene) { BuildProbe(scene, probe); });
        Runtime().LoadScene("RingProbe");
        RunFrames(1);
        ring_ = Engine::FindObjectOfType<MainGame::Ring>();
        EXPECT_NE(ring_, nullptr);
        ring_->Initialize();
        ring_->OnThrowEnd = [this](MainGame::Ring::ThrowEndType type) { throwEnds.push_back(type); };
        ring_->OnFallStart = [this](Engine::Vector3 position) {
            fallStarts.push_back(position);
            fallStartStates.push_back(ring_->MyState());
            sidesEnabledAtFallStart.push_back(ring_->leftCollider2D->MyCollider()->Enabled() ||
                                              ring_->rightCollider2D->MyCollider()->Enabled());
        };
        RunFrames(1);
        return *ring_;
    }

    bool IsSpriteShown() const { return ring_->spRingTop->Enabled() && ring_->spRingBottom->Enabled(); }

    std::vector<MainGame::Ring::ThrowEndType> throwEnds;
    std::vector<Engine::Vector3> fallStarts;
    std::vector<MainGame::Ring::State> fallStartStates;
    std::vector<bool> sidesEnabledAtFallStart;

private:
    static Engine::SceneObject& Box(Engine::Scene& scene, const std::string& name, Engine::Vector2 centre,
                                    Engine::Vector2 size, int layer, bool isTrigger, const std::string& tag) {
        Engine::SceneObject& object = scene.CreateObject(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition(centre);
        auto& box = object.AddComponent<Engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetLayer(layer);
        box.SetIsTrigger(isTrigger);
        return object;
    }

    static void BuildProbe(Engine::Scene& scene, const FieldProbe& probe) {
        FieldPhysics::ApplyCollisionMatrix();
        Engine::SceneObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag(Engine::Camera::kMainCameraTag);
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>().SetOrthographicSize(FieldLayout::CameraOrthographicSize);

        Engine::SceneObject& ring = scene.CreateObject("Ring");
        ring.GetTransform().SetPosition({FieldLayout::RingSpawnX, FieldLayout::RingSpawnY});
        RingTemplate::Create().build(ring);

        const float top = FieldLayout::LaneTopY[0];
        if (probe.hasLane) Box(scene, "Lane", {0, top - 0.5f}, {14.4f, 1}, FieldLayout::LayerLane, false, "Lane");
        if (probe.prizeTriggerTag)
            Box(scene, "PrizeTrigger", {0, top + 0.2f}, {0.6f, 0.4f}, FieldLayout::LayerPrizeTrigger, true,
                *probe.prizeTriggerTag);
        if (probe.prizeBodyWidth > 0)
            Box(scene, "PrizeBody", {0, top + 0.9f}, {probe.prizeBodyWidth, 1.8f}, FieldLayout::LayerPrizeBody, false,
                "Untagged");
    }

    MainGame::Ring* ring_ = nullptr;
};

}  // namespace RingTest
