/*
 * Builds the tweens that move, scale and turn a transform. A public function picks the getter and
 * setter of one property and hands them to VectorTween, which drives the whole vector, or to
 * AxisTween, which drives one component of it; RotateZ makes its own pair, since an angle goes
 * through ToAngle. The result passes through Targeting, which ties it to the transform's object.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

using VectorGetter = Vector3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vector3);
using Axis = float Vector3::*;

// The setters below hold the transform by address: the tween is killed before
// they run once its object is gone.
Tween Targeting(Tween tween, Transform& transform) {
    // An object that no shared_ptr holds gives an expired pointer here. As a target it would count
    // as destroyed, and the manager would kill the tween on its first pass, so such a tween is
    // left without a target.
    if (auto object = transform.Object().weak_from_this(); !object.expired()) tween.SetTarget(object);
    return tween;
}

Tween VectorTween(Transform& transform, VectorGetter get, VectorSetter set, Vector3 end, float duration) {
    Transform* t = &transform;
    return Targeting(Tween::To<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); },
                                        end, duration),
                     transform);
}

Tween AxisTween(Transform& transform, VectorGetter get, VectorSetter set, Axis axis, float end, float duration) {
    Transform* t = &transform;
    return Targeting(Tween::To<float>([t, get, axis] { return (t->*get)().*axis; },
                                      [t, get, set, axis](float value) {
                                          // Read afresh for each write, so that what others did to
                                          // the remaining axes since the last step survives: with
                                          // (4, 3, 0) in place and 5 due on x, (5, 3, 0) goes
                                          // back. A vector kept from the start would undo a y
                                          // tween running alongside.
                                          Vector3 v = (t->*get)();
                                          v.*axis = value;
                                          (t->*set)(v);
                                      },
                                      end, duration),
                     transform);
}

}  // namespace

Tween TransformTweens::Move(Transform& transform, Vector3 end, float duration) {
    return VectorTween(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}
Tween TransformTweens::MoveX(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vector3::x, end, duration);
}
Tween TransformTweens::MoveY(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vector3::y, end, duration);
}
Tween TransformTweens::MoveZ(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vector3::z, end, duration);
}

Tween TransformTweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
    return VectorTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}
Tween TransformTweens::MoveLocalX(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, end, duration);
}
Tween TransformTweens::MoveLocalY(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y, end, duration);
}
Tween TransformTweens::MoveLocalZ(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::z, end, duration);
}

Tween TransformTweens::Scale(Transform& transform, Vector3 end, float duration) {
    return VectorTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}
Tween TransformTweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

// The setter can receive angles outside one turn: from 350 to 10 the shortest way is 20 degrees
// up, so the values run to 370.
Tween TransformTweens::RotateZ(Transform& transform, float degrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    return Targeting(Tween::ToAngle([t] { return t->LocalRotationZ(); }, [t](float a) { t->SetLocalRotationZ(a); },
                                    degrees, duration, mode),
                     transform);
}

}  // namespace Engine
