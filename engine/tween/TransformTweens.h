#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;

// Tweens of a transform, each targeting the transform's object so it stops
// when the object is destroyed. One-axis moves leave the other axes free, so
// two of them can run at once on the same object.
class TransformTweens {
public:
    static Tween Move(Transform& transform, Vector3 end, float duration);  // world position
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);

    static Tween MoveLocal(Transform& transform, Vector3 end, float duration);
    static Tween MoveLocalX(Transform& transform, float end, float duration);
    static Tween MoveLocalY(Transform& transform, float end, float duration);
    static Tween MoveLocalZ(Transform& transform, float end, float duration);

    static Tween Scale(Transform& transform, Vector3 end, float duration);  // local scale
    static Tween Scale(Transform& transform, float end, float duration);    // the same on every axis

    // The local rotation about z, in degrees; SetRelative turns by `degrees` instead.
    static Tween RotateZ(Transform& transform, float degrees, float duration,
                         RotateMode mode = RotateMode::Shortest);
};

}  // namespace Engine
