/*
 * Keeps a collider's Box2D fixtures in line with its object. Attach picks the host body, records
 * the object's frame in it and builds the fixtures; from then on FollowObject compares the
 * transform version, then the frame, and calls RebuildShapes when the frame or the shape has
 * changed. Friction, bounciness and the trigger flag go straight to live fixtures, while the layer
 * and the enabled state are read by the contact filter and need a Refilter. Detach undoes the
 * attachment and does nothing when there is none.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {
// The pose of `object` in the space of `bodyObject`, built from local values
// only, so a body that moves leaves it exactly unchanged. False when `object`
// is not at or below `bodyObject`.
bool PoseIn(const SceneObject& object, const SceneObject& bodyObject, Vector2& origin, float& angleDegrees) {
    if (&object == &bodyObject) {
        origin = {};
        angleDegrees = 0;
        return true;
    }
    const SceneObject* parent = object.Parent();
    // The recursion climbs to the body's object first, so on return origin and angleDegrees hold
    // the parent's pose; running out of parents makes the whole chain false.
    if (!parent || !PoseIn(*parent, bodyObject, origin, angleDegrees)) return false;
    const Transform& transform = object.GetTransform();
    const Vector3 local = transform.LocalPosition();
    const Vector3 parentScale = parent->GetTransform().LossyScale();
    const float radians = angleDegrees * kDegToRad;
    const auto [c, s] = CosSinOf(radians);
    // Scale stretches the local position before the parent's angle turns it: a local (1, 0) under
    // a parent scaled by 2 and turned 90 degrees becomes (2, 0), then adds about (0, 2).
    const float x = local.x * parentScale.x, y = local.y * parentScale.y;
    origin += Vector2{x * c - y * s, x * s + y * c};
    // Added last, since an object's own rotation must not turn its own position.
    angleDegrees += transform.LocalRotationZ();
    return true;
}

b2Shape::Type TypeOf(const Shape2D& shape) {
    return std::visit([](const auto& concrete) { return concrete.GetType(); }, shape);
}

b2Shape* AsShape(Shape2D& shape) {
    return std::visit([](auto& concrete) -> b2Shape* { return &concrete; }, shape);
}
}  // namespace

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() { Detach(); }

void Collider2D::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    for (b2Fixture* fixture : fixtures_) fixture->SetSensor(isTrigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Collider2D on \"" + Object().Name() + "\": layer " + std::to_string(layer) +
                   " is outside 0.." + std::to_string(kLayerCount - 1) + "; it stays on layer " +
                   std::to_string(layer_));
        return;
    }
    layer_ = layer;
    Refilter();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* fixture : fixtures_) fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* fixture : fixtures_) fixture->SetRestitution(bounciness);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return host_ ? host_->Rigidbody() : nullptr; }

void Collider2D::Awake() { Attach(); }
void Collider2D::OnEnable() {
    // Still without a host, for instance because no world was installed at Awake, the collider
    // tries again.
    if (!host_) Attach();
    SetSimulating(true);
}
void Collider2D::OnDisable() { SetSimulating(false); }
void Collider2D::OnDestroy() { Detach(); }

Rigidbody2D* Collider2D::FindRigidbody() const {
    // Nearest first, the collider's own object included; a released Rigidbody2D is passed over and
    // the climb goes on.
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        for (Rigidbody2D* rigidbody : object->GetComponents<Rigidbody2D>())
            if (!rigidbody->IsReleased()) return rigidbody;
    return nullptr;
}

std::optional<BodyFrame> Collider2D::FrameIn(const SceneObject& bodyObject) const {
    BodyFrame frame;
    if (!PoseIn(Object(), bodyObject, frame.origin, frame.angleDegrees)) return std::nullopt;
    const Vector3 scale = GetTransform().LossyScale();
    frame.scale = {scale.x, scale.y};
    return frame;
}

void Collider2D::Attach() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        PhysicsWorld::WarnMissing();
        return;
    }
    if (Rigidbody2D* rigidbody = FindRigidbody()) {
        host_ = &rigidbody->Body(*world);
    } else {
        ownBody_ = std::make_unique<PhysicsBody>(*world, Object(), nullptr, b2_staticBody, true);
        host_ = ownBody_.get();
    }
    host_->Add(*this);
    isSimulating_ = IsActiveAndEnabled();
    syncedVersion_ = GetTransform().Version();
    frame_ = FrameIn(host_->Object()).value_or(BodyFrame{});
    RebuildShapes();
}

void Collider2D::Detach() {
    if (!host_) return;
    // Must come before host_ is cleared, as DestroyFixtures reaches the Box2D body through it.
    DestroyFixtures();
    host_->Remove(*this);
    // A shared body lives on and needs its mass applied again; an own body is about to be
    // destroyed.
    if (!ownBody_) host_->OnFixturesChanged();
    host_ = nullptr;
    ownBody_.reset();
}

void Collider2D::Reattach() {
    Detach();
    Attach();
}

// Fixtures stay on the body while disabled; ContactReports::ShouldCollide reads the flag, and the
// refilter makes Box2D ask it again at the next step.
void Collider2D::SetSimulating(bool isSimulating) {
    if (isSimulating_ == isSimulating) return;
    isSimulating_ = isSimulating;
    Refilter();
}

// Existing contacts are re-judged and the broad phase looks for new pairs.
void Collider2D::Refilter() {
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
}

bool Collider2D::FollowObject(const SceneObject& bodyObject, unsigned bodyVersion) {
    const unsigned version = &Object() == &bodyObject ? bodyVersion : GetTransform().Version();
    if (version == syncedVersion_ && !isShapeDirty_) return true;
    syncedVersion_ = version;
    const std::optional<BodyFrame> frame = FrameIn(host_->Object());
    // The caller collects this collider as lost, and PhysicsWorld reattaches it.
    if (!frame) return false;
    // A changed version need not mean a changed frame: an object carried along by its body keeps
    // the same one, and its fixtures are left alone.
    if (*frame == frame_ && !isShapeDirty_) return true;
    frame_ = *frame;
    RebuildShapes();
    return true;
}

void Collider2D::RebuildShapes() {
    isShapeDirty_ = false;
    if (!host_ || !host_->B2()) return;
    ShapeList shapes;
    BuildShapes(frame_, shapes);
    if (shapes.IsEmpty() && !isShapeReported_) {
        Log::Error("Collider2D on \"" + Object().Name() +
                   "\" has no usable shape (a size, radius, scale or point set too small); it touches nothing");
    }
    // Cleared by a usable shape, so a later unusable one is logged again.
    isShapeReported_ = shapes.IsEmpty();
    // Reshaping in place keeps the contacts a collider already has, so a
    // moving or growing collider does not report its neighbours again.
    if (!ReshapeInPlace(shapes)) {
        DestroyFixtures();
        CreateFixtures(shapes);
    }
    host_->OnFixturesChanged();
}

bool Collider2D::ReshapeInPlace(const ShapeList& shapes) {
    if (fixtures_.empty() || fixtures_.size() != shapes.Shapes().size()) return false;
    // All types are checked before any shape is written, so a mismatch leaves every fixture
    // untouched; the cast below is valid only because they match.
    for (std::size_t i = 0; i < fixtures_.size(); ++i)
        if (fixtures_[i]->GetType() != TypeOf(shapes.Shapes()[i])) return false;
    for (std::size_t i = 0; i < fixtures_.size(); ++i) {
        b2Shape* target = fixtures_[i]->GetShape();
        std::visit([target](const auto& shape) { *static_cast<std::decay_t<decltype(shape)>*>(target) = shape; },
                   shapes.Shapes()[i]);
    }
    return true;
}

void Collider2D::CreateFixtures(const ShapeList& shapes) {
    // Walks over copies because AsShape needs a non-const shape; CreateFixture clones it, so the
    // copy can end with the loop body.
    for (Shape2D shape : shapes.Shapes()) {
        b2FixtureDef def;
        def.shape = AsShape(shape);
        def.density = 1;  // the body's mass is set on the Rigidbody2D; shapes only place its centre
        def.friction = friction_;
        def.restitution = bounciness_;
        def.isSensor = isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(host_->B2()->CreateFixture(&def));
    }
}

void Collider2D::DestroyFixtures() {
    // Without a Box2D body the fixtures are already gone, so their pointers are only dropped.
    if (host_ && host_->B2())
        for (b2Fixture* fixture : fixtures_) host_->B2()->DestroyFixture(fixture);
    fixtures_.clear();
}

}  // namespace Engine
