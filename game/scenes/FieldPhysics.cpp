/*
 * Sets a physics world's layer matrix for the field: it clears every pair that involves a field
 * layer, then switches the few listed pairs back on.
 */
#include "game/scenes/FieldPhysics.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/scenes/FieldLayout.h"

namespace FieldPhysics {
namespace {
using namespace FieldLayout;

// LayerDefault is not listed, yet its pairs with these layers are cleared too, since the inner
// loop runs over every layer.
constexpr int kFieldLayers[] = {LayerRingSide, LayerRingOpening, LayerLane, LayerPrizeBody, LayerPrizeTrigger};

struct LayerPair {
    int a, b;
};
constexpr LayerPair kMeetingPairs[] = {
    {LayerRingOpening, LayerPrizeTrigger},
    {LayerRingSide, LayerLane},
    {LayerRingSide, LayerPrizeBody},
};
}  // namespace

void ApplyCollisionMatrix(Engine::PhysicsWorld& world) {
    for (int fieldLayer : kFieldLayers)
        for (int other = 0; other < Engine::Collider2D::kLayerCount; ++other)
            world.SetLayerCollision(fieldLayer, other, false);
    // Must follow the clearing, which would otherwise wipe these pairs again.
    for (const LayerPair& pair : kMeetingPairs) world.SetLayerCollision(pair.a, pair.b, true);
}

void ApplyCollisionMatrix() {
    if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current()) ApplyCollisionMatrix(*world);
}

}  // namespace FieldPhysics
