/*
 * Carries the pose both ways between a scene object and its Box2D body. FollowObject pushes a move
 * made by hand in before a step and MoveObject writes the result out after it; the synced version,
 * position and angle record the last agreed state, so neither direction mistakes the other's write
 * for a new move. After Orphan the body pointer is null and the calls that need it return early.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
PhysicsBody::PhysicsBody(PhysicsWorld& world, SceneObject& object, Rigidbody2D* rigidbody, b2BodyType type,
                         bool isEnabled)
    : world_(&world), object_(object), rigidbody_(rigidbody) {
    const Transform& transform = object_.GetTransform();
    const Vector3 position = transform.Position();
    b2BodyDef def;
    def.type = type;
    def.position.Set(position.x, position.y);
    def.angle = transform.RotationZ() * kDegToRad;
    def.enabled = isEnabled;
    body_ = world.B2World().CreateBody(&def);
    // Starting from the pose just used keeps the first FollowObject from teleporting the body.
    syncedVersion_ = transform.Version();
    syncedPosition_ = def.position;
    syncedAngle_ = def.angle;
    world.Add(*this);
}

PhysicsBody::~PhysicsBody() {
    // Orphan clears world_, and the Box2D body goes with its world.
    if (!world_) return;
    world_->Remove(*this);
    world_->B2World().DestroyBody(body_);
}

void PhysicsBody::Orphan() {
    world_ = nullptr;
    body_ = nullptr;
    for (Collider2D* collider : colliders_) collider->ForgetFixtures();
}

void PhysicsBody::Add(Collider2D& collider) { colliders_.push_back(&collider); }

void PhysicsBody::Remove(Collider2D& collider) { std::erase(colliders_, &collider); }

void PhysicsBody::OnFixturesChanged() {
    if (!body_) return;
    // Box2D recomputes mass from density when fixtures come or go, so the rigidbody's mass is
    // applied again.
    if (rigidbody_) rigidbody_->ApplyMass();
    // Re-placing the body at its own pose refreshes every fixture's broad-phase box.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
}

void PhysicsBody::FollowObject(std::vector<Collider2D*>& lost) {
    if (!body_) return;
    const unsigned version = object_.GetTransform().Version();
    if (version != syncedVersion_) {
        syncedVersion_ = version;
        Teleport();
    }
    for (Collider2D* collider : colliders_)
        if (!collider->FollowObject(object_, version)) lost.push_back(collider);
}

void PhysicsBody::Teleport() {
    const WorldPose pose = object_.GetTransform().World();
    const b2Vec2 target{pose.position.x, pose.position.y};
    const float angle = pose.rotationZ * kDegToRad;
    // A new version alone does not move the body; the world pose must differ too.
    if (target == syncedPosition_ && angle == syncedAngle_) return;
    syncedPosition_ = target;
    syncedAngle_ = angle;
    body_->SetTransform(target, angle);
    if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);  // a sleeping body would hang where it was put
}

void PhysicsBody::MoveObject() {
    if (!body_ || body_->GetType() == b2_staticBody || !body_->IsEnabled()) return;
    const b2Vec2 position = body_->GetPosition();
    const float angle = body_->GetAngle();
    // A body at rest leaves its object's transform untouched.
    if (position == syncedPosition_ && angle == syncedAngle_) return;
    syncedPosition_ = position;
    syncedAngle_ = angle;
    Transform& transform = object_.GetTransform();
    transform.SetPosition({position.x, position.y, transform.Position().z});
    transform.SetRotationZ(angle * kRadToDeg);
    // Read after both writes, so the next FollowObject does not take them for a move by hand.
    syncedVersion_ = transform.Version();
}

}  // namespace Engine
