/*
 * Stores only local values and works out world ones by walking the parent chain on each call, so
 * no stored world value needs refreshing when an ancestor moves. World setters convert their
 * argument through the parent and end in the local setters, where Touch counts the change. Angles
 * stay in degrees until a sine or cosine is needed.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Touch() {
    ++version_;
    if (isLaidOut_) NoteLayoutChange();
}

// Compare for difference only: with 3 own changes and 5 on the parent it gives 8, and a parent
// move makes it 9.
unsigned Transform::Version() const {
    unsigned sum = version_;
    for (Transform* p = Parent(); p; p = p->Parent()) sum += p->version_;
    return sum;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Touch();
}
void Transform::SetLocalRotationZ(float degrees) {
    localRotationZ_ = degrees;
    Touch();
}
void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Touch();
}

// Scales, then rotates, then shifts: (1, 0) at scale 2, turned 90 degrees, with position (10, 0),
// lands at (10, 2).
Vector3 WorldPose::Apply(Vector3 local) const {
    const float radians = rotationZ * kDegToRad;
    const float sx = local.x * scale.x, sy = local.y * scale.y;
    const auto [c, s] = CosSinOf(radians);
    return {position.x + sx * c - sy * s, position.y + sx * s + sy * c, position.z + local.z * scale.z};
}

WorldPose Transform::World() const {
    const Transform* parent = Parent();
    if (!parent) return {localPosition_, localRotationZ_, localScale_};
    const WorldPose p = parent->World();
    return {p.Apply(localPosition_), p.rotationZ + localRotationZ_,
            {p.scale.x * localScale_.x, p.scale.y * localScale_.y, p.scale.z * localScale_.z}};
}

Vector3 Transform::TransformPoint(Vector3 local) const { return World().Apply(local); }

// Undoes Apply in reverse order, so (10, 2) in that pose gives (1, 0) again; an axis of zero scale
// gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const WorldPose pose = World();
    const Vector3 origin = pose.position;
    const float radians = -pose.rotationZ * kDegToRad;
    const float dx = world.x - origin.x, dy = world.y - origin.y;
    const auto [c, s] = CosSinOf(radians);
    const Vector3 scale = pose.scale;
    auto divide = [](float v, float by) { return by != 0 ? v / by : 0.f; };
    return {divide(dx * c - dy * s, scale.x), divide(dx * s + dy * c, scale.y), divide(world.z - origin.z, scale.z)};
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

float Transform::RotationZ() const {
    const Transform* parent = Parent();
    return parent ? parent->RotationZ() + localRotationZ_ : localRotationZ_;
}

// Angles are not wrapped: 30 under a parent at 90 is stored as -60.
void Transform::SetRotationZ(float degrees) {
    const Transform* parent = Parent();
    SetLocalRotationZ(parent ? degrees - parent->RotationZ() : degrees);
}

// Multiplies axis by axis, ignoring how rotation between levels mixes the axes.
Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return localScale_;
    const Vector3 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

}  // namespace Engine
