#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Touch() { ++version_; }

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

Vector3 Transform::TransformPoint(Vector3 local) const {
    const float radians = RotationZ() * kDegToRad;
    const Vector3 scale = LossyScale();
    const float sx = local.x * scale.x, sy = local.y * scale.y;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector3 origin = Position();
    return {origin.x + sx * c - sy * s, origin.y + sx * s + sy * c, origin.z + local.z * scale.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 origin = Position();
    const float radians = -RotationZ() * kDegToRad;
    const float dx = world.x - origin.x, dy = world.y - origin.y;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector3 scale = LossyScale();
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

void Transform::SetRotationZ(float degrees) {
    const Transform* parent = Parent();
    SetLocalRotationZ(parent ? degrees - parent->RotationZ() : degrees);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return localScale_;
    const Vector3 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

}  // namespace Engine
