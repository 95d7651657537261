/*
 * Builds the field's planks, the manager that holds them and the camera that views them. Build
 * makes the lanes first, then hands their pointers to the manager in index order and returns both,
 * so that a scene can wire them further. Each lane object carries its own sprite, collider and two
 * marker children, placed and sized from the shared layout constants.
 */
#include "game/scenes/LaneField.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/Lane.h"
#include "game/main_game/LaneManager.h"
#include "game/scenes/FieldLayout.h"
#include "game/scenes/PrizeTemplate.h"
#include "game/scenes/UiKit.h"
#include "game/shell/AspectNormalizer.h"

namespace LaneField {
namespace {

constexpr const char* LaneTag = "Lane";

// The lane's object sits in the middle of its plank's face, where prizes are
// placed; the plank's top edge, where the ring lands, is the lane's height.
MainGame::Lane& BuildLane(Engine::SceneObject& parent, int laneIndex) {
    const float height = PlankHeight[laneIndex];
    const float halfHeight = height / 2;
    Engine::SceneObject& object = parent.CreateChild("Lane" + std::to_string(laneIndex));
    object.SetTag(LaneTag);
    // Lowers the centre by half the plank so that its top lands on LaneTopY: lane 0 is 1.1 high,
    // so its centre is at -3.4 - 0.55 = -3.95.
    object.GetTransform().SetLocalPosition({0, FieldLayout::LaneTopY[laneIndex] - halfHeight, 0});

    // The picture comes from the lane master of the player's background when the lane starts.
    auto& plank = object.AddComponent<Engine::SpriteRenderer>();
    plank.SetDrawMode(Engine::SpriteDrawMode::Sized);
    // The same size as the collider's below; change both together, or the ring will land off the
    // visible edge.
    plank.SetSize({PlankWidth, height});
    plank.SetSortingOrder(PlankSortingOrder(laneIndex));

    auto& collider = object.AddComponent<Engine::BoxCollider2D>();
    collider.SetSize({PlankWidth, height});
    collider.SetLayer(FieldLayout::LayerLane);

    Engine::SceneObject& trigger = object.CreateChild("LaneTrigger");
    // Markers are local to the plank's centre, so adding halfHeight brings them back to the top
    // edge: for lane 0, -3.95 + 0.55 = -3.4.
    trigger.GetTransform().SetLocalPosition({0, halfHeight, 0});
    Engine::SceneObject& entry = object.CreateChild("PrizeEntryPoint");
    entry.GetTransform().SetLocalPosition({FieldLayout::PrizeEntryX, halfHeight, 0});

    auto& lane = object.AddComponent<MainGame::Lane>();
    // The index is cast straight to HeightType, so the enum's values must keep to the lane order 0
    // to 2.
    lane.type = static_cast<MainGame::Lane::HeightType>(laneIndex);
    lane.laneTrigger = &trigger;
    lane.prizeEntryPoint = &entry;
    return lane;
}

}  // namespace

Lanes BuildLanes(Engine::SceneObject& parent) {
    Lanes lanes{};
    for (int i = 0; i < LaneNum; ++i) lanes[static_cast<std::size_t>(i)] = &BuildLane(parent, i);
    return lanes;
}

Field Build(Engine::SceneObject& parent) {
    const Lanes lanes = BuildLanes(parent);
    auto& manager = parent.CreateChild("LaneManager").AddComponent<MainGame::LaneManager>();
    manager.prizeTemplate = PrizeTemplate();
    for (MainGame::Lane* lane : lanes) manager.lanes.emplace_back(lane);
    return {&manager, lanes};
}

void AddCamera(Engine::Scene& scene) {
    Engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(Engine::Camera::kMainCameraTag);
    camera.GetTransform().SetPosition({0, 0, -10});
    auto& view = camera.AddComponent<Engine::Camera>();
    view.SetOrthographicSize(FieldLayout::CameraOrthographicSize);
    view.SetBackgroundColor(UiKit::InkColor);
    camera.AddComponent<AspectNormalizer>();
}

}  // namespace LaneField
