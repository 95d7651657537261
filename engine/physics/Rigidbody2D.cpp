/*
 * Keeps the motion settings of a component in plain fields and mirrors them onto a Box2D body once
 * there is one. The first call of Body creates the PhysicsBody and pushes the stored fields into
 * it; from then on a setter writes its field and the live body, while the velocity getters read
 * the body back. Without a body, setters only store. Release passes the attached colliders on
 * before it destroys the body, and runs from OnDestroy as well as the destructor.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {
// Floor for SetMass. Box2D's SetMassData turns a mass of 0 or less into 1, so such a value must
// not reach it.
constexpr float kMinMass = 1e-4f;

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() { Release(); }

void Rigidbody2D::Awake() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        PhysicsWorld::WarnMissing();
        return;
    }
    Body(*world);
    AdoptColliders();
}

// Takes isSimulated_ rather than true, so enabling the component again does not revive a body
// whose simulation was switched off.
void Rigidbody2D::OnEnable() { SetBodyEnabled(isSimulated_); }
void Rigidbody2D::OnDisable() { SetBodyEnabled(false); }
void Rigidbody2D::OnDestroy() { Release(); }

PhysicsBody& Rigidbody2D::Body(PhysicsWorld& world) {
    if (!body_) {
        // body_ has to be assigned before ApplySettings runs, since that reads the body through
        // it.
        body_ = std::make_unique<PhysicsBody>(world, Object(), this, ToB2(bodyType_), false);
        ApplySettings();
    }
    return *body_;
}

// Colliders below that woke before this body took bodies of their own.
void Rigidbody2D::AdoptColliders() {
    // A null host_ means the collider has not attached yet and needs no move. The FindRigidbody
    // test leaves colliders alone that belong to another body further down.
    for (Collider2D* collider : Object().GetComponentsInChildren<Collider2D>(true))
        if (collider->host_ && collider->host_ != body_.get() && collider->FindRigidbody() == this)
            collider->Reattach();
}

// Colliders that outlive this body move to the next body up, or their own.
void Rigidbody2D::Release() {
    // Makes a second call harmless, as when the destructor follows OnDestroy.
    if (!body_) return;
    // Raised before the loop, so IsReleased already answers true while the colliders look for
    // their next body.
    isReleased_ = true;
    // Walks a copy, so the loop stays valid if Detach or Reattach changes the body's own list.
    for (Collider2D* collider : std::vector(body_->Colliders())) {
        if (collider->Object().IsDestroyed())
            collider->Detach();
        else
            collider->Reattach();
    }
    body_.reset();
}

void Rigidbody2D::SetBodyEnabled(bool isEnabled) {
    if (body_ && body_->B2()) body_->B2()->SetEnabled(isEnabled);
}

void Rigidbody2D::ApplySettings() {
    b2Body* body = body_->B2();
    if (!body) return;
    body->SetLinearVelocity({velocity_.x, velocity_.y});
    body->SetAngularVelocity(angularVelocity_ * kDegToRad);
    body->SetGravityScale(gravityScale_);
    body->SetLinearDamping(drag_);
    body->SetAngularDamping(angularDrag_);
    ApplyMass();
}

// Box2D derives mass from fixture density; ours is set on the body, so the
// shapes only give the centre of mass and the shape of the inertia.
void Rigidbody2D::ApplyMass() {
    b2Body* body = body_ ? body_->B2() : nullptr;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Drops the mass set by an earlier call and recomputes it from the fixtures; otherwise
    // GetMassData would return our own override.
    body->ResetMassData();
    b2MassData fromShapes;
    body->GetMassData(&fromShapes);
    const bool hasArea = fromShapes.mass > 0 && fromShapes.I > 0;
    b2MassData wanted;
    wanted.mass = mass_;
    wanted.center = hasArea ? fromShapes.center : b2Vec2_zero;
    const float centralInertia =
        hasArea ? (fromShapes.I - fromShapes.mass * b2Dot(fromShapes.center, fromShapes.center)) * mass_ / fromShapes.mass
                : 0.f;
    // Without inertia about the centre Box2D would divide by zero; 0 keeps the rotation fixed instead.
    wanted.I = centralInertia > 0 ? centralInertia + mass_ * b2Dot(wanted.center, wanted.center) : 0.f;
    body->SetMassData(&wanted);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_ || !body_->B2()) return;
    body_->B2()->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the fixtures, so ours has to be set again.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool isSimulated) {
    isSimulated_ = isSimulated;
    SetBodyEnabled(isSimulated && IsActiveAndEnabled());
}

Vector2 Rigidbody2D::Velocity() const {
    // velocity_ holds the last value set, not the simulated one, so it only answers while there is
    // no body.
    if (!body_ || !body_->B2()) return velocity_;
    const b2Vec2 v = body_->B2()->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_ && body_->B2()) body_->B2()->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (!body_ || !body_->B2()) return angularVelocity_;
    return body_->B2()->GetAngularVelocity() * PhysicsBody::kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ && body_->B2()) body_->B2()->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ && body_->B2()) body_->B2()->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(drag, 0.f);
    if (body_ && body_->B2()) body_->B2()->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    if (body_ && body_->B2()) body_->B2()->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* body = body_ ? body_->B2() : nullptr;
    // Without a body the force is dropped, not kept for later. The true passed below wakes a
    // sleeping body, which would otherwise ignore the push.
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body->ApplyForceToCenter({force.x, force.y}, true);
}

}  // namespace Engine
