/*
 * Runs the fixed step and holds what its phases share: the Box2D world, the list of live bodies
 * and the layer matrix. Bodies enlist and leave through Add and Remove and are not owned here;
 * those left when the world goes are orphaned. Contacts are delivered last, when objects already
 * hold their simulated poses and bodies_ is no longer being walked, so listeners may destroy
 * bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"

namespace Engine {
namespace {
bool IsLayer(int layer) { return layer >= 0 && layer < Collider2D::kLayerCount; }
}  // namespace

PhysicsWorld::PhysicsWorld() : world_({kDefaultGravity.x, kDefaultGravity.y}), reports_(*this) {
    layerMasks_.fill(~std::uint32_t{0});
    world_.SetContactListener(&reports_);
    world_.SetContactFilter(&reports_);
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive a world that is replaced: they keep their bodies, without Box2D behind them.
    for (PhysicsBody* body : bodies_) body->Orphan();
}

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* runtime = Runtime::Current();
    // A backend of another type counts as no world.
    return runtime ? dynamic_cast<PhysicsWorld*>(runtime->Physics()) : nullptr;
}

void PhysicsWorld::WarnMissing() {
    static bool isWarned = false;
    // Warns once per run, however many components ask.
    if (std::exchange(isWarned, true)) return;
    Log::Warning("No physics world is installed in the runtime: rigid bodies and colliders stay inert");
}

void PhysicsWorld::Step(float dt) {
    FollowObjects();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (PhysicsBody* body : bodies_) body->MoveObject();
    reports_.Deliver();
}

void PhysicsWorld::FollowObjects() {
    for (PhysicsBody* body : bodies_) body->FollowObject(lostColliders_);
    // Moved out from under their body (a new parent): they find their body again.
    for (Collider2D* collider : std::exchange(lostColliders_, {})) collider->Reattach();
}

Vector2 PhysicsWorld::Gravity() const {
    const b2Vec2 gravity = world_.GetGravity();
    return {gravity.x, gravity.y};
}

void PhysicsWorld::SetGravity(Vector2 gravity) { world_.SetGravity({gravity.x, gravity.y}); }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool isColliding) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        Log::Error("PhysicsWorld: no layer pair (" + std::to_string(layerA) + ", " + std::to_string(layerB) +
                   "); layers are 0.." + std::to_string(Collider2D::kLayerCount - 1));
        return;
    }
    // Both rows change, keeping the matrix symmetric: parting layers 1 and 3 clears bit 3 (value
    // 8) in row 1 and bit 1 (value 2) in row 3.
    const auto bitA = std::uint32_t{1} << layerA, bitB = std::uint32_t{1} << layerB;
    if (isColliding) {
        layerMasks_[layerA] |= bitB;
        layerMasks_[layerB] |= bitA;
    } else {
        layerMasks_[layerA] &= ~bitB;
        layerMasks_[layerB] &= ~bitA;
    }
    RefilterAll();
}

bool PhysicsWorld::CanLayersCollide(int layerA, int layerB) const {
    // Range checks come first, since a shift by 32 or more is undefined.
    return IsLayer(layerA) && IsLayer(layerB) && (layerMasks_[layerA] >> layerB & 1u) != 0;
}

void PhysicsWorld::RefilterAll() {
    for (PhysicsBody* body : bodies_)
        for (Collider2D* collider : body->Colliders()) collider->Refilter();
}

void PhysicsWorld::Add(PhysicsBody& body) { bodies_.push_back(&body); }

void PhysicsWorld::Remove(PhysicsBody& body) { std::erase(bodies_, &body); }

}  // namespace Engine
