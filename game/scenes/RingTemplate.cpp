/*
 * Assembles the thrown ring from a physics body, two picture halves and three box sensors, and
 * wires them into the MainGame::Ring component on the root. Create only wraps Build in a template;
 * the objects come into being when the template is instantiated. The tuning values come from the
 * header, and the throwing itself is left to Ring.
 */
#include "game/scenes/RingTemplate.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/Ring.h"
#include "game/scenes/FieldLayout.h"
#include "game/util/Collision2DHandler.h"

namespace RingTemplate {
namespace {

// Each box gets a child object and a collision handler of its own, so Ring can tell the left side,
// the right side and the opening apart.
Util::Collision2DHandler& AddSensor(Engine::SceneObject& ring, const std::string& name, Engine::Vector2 position,
                                    Engine::Vector2 size, int layer, bool isTrigger) {
    Engine::SceneObject& sensor = ring.CreateChild(name);
    sensor.GetTransform().SetLocalPosition(position);
    auto& box = sensor.AddComponent<Engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetLayer(layer);
    box.SetIsTrigger(isTrigger);
    // Only the solid sides bounce; a trigger reports an overlap and pushes nothing back.
    if (!isTrigger) box.SetBounciness(SideBounciness);
    return sensor.AddComponent<Util::Collision2DHandler>();
}

// Two renderers rather than one, so that the near and the far arc can be sorted on different sides
// of a prize.
Engine::SpriteRenderer& AddHalf(Engine::SceneObject& ring, const std::string& name, int sortingOrder) {
    auto& sprite = ring.CreateChild(name).AddComponent<Engine::SpriteRenderer>();
    sprite.SetSortingOrder(sortingOrder);
    return sprite;
}

void Build(Engine::SceneObject& root) {
    auto& body = root.AddComponent<Engine::Rigidbody2D>();
    body.SetMass(Mass);
    body.SetGravityScale(GravityScale);
    body.SetDrag(Drag);
    // The ring hangs still, free of gravity, until simulation is switched on.
    body.SetSimulated(false);

    auto& ring = root.AddComponent<MainGame::Ring>();
    ring.myRigid2D = &body;
    ring.force = Force;
    ring.restSpeed = RestSpeed;
    ring.restAngularSpeed = RestAngularSpeed;
    ring.restSeconds = RestSeconds;
    ring.missDepth = MissDepth;
    // The pictures come from the player's ring skin when the scene starts.
    ring.spRingBottom = &AddHalf(root, "RingBottom", RingBottomSortOrder);
    ring.spRingTop = &AddHalf(root, "RingTop", MainGame::Ring::RingTopDefaultSortOrder);
    // With its centre at 0.925 and a width of 0.15, a side spans 0.85 to 1.0 from the middle,
    // which leaves the 1.7 units between the two.
    ring.leftCollider2D =
        &AddSensor(root, "LeftCollider", {-SideCentreX, SideCentreY}, SideSize, FieldLayout::LayerRingSide, false);
    ring.rightCollider2D =
        &AddSensor(root, "RightCollider", {SideCentreX, SideCentreY}, SideSize, FieldLayout::LayerRingSide, false);
    // At 1.2 units wide the trigger ends 0.25 short of either side's inner edge.
    ring.checkSuccessTrigger =
        &AddSensor(root, "SuccessTrigger", {0, 0}, OpeningSize, FieldLayout::LayerRingOpening, true);
    // Level with the sides' bottoms: a lane armed below this point is one the ring can still land on.
    ring.reachPoint = &root.CreateChild("ReachPoint");
}

}  // namespace

Engine::Template Create() { return {"Ring", Build}; }

}  // namespace RingTemplate
