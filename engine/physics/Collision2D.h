#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider2D;

struct ContactPoint2D {
    Vector2 point;   // world position
    Vector2 normal;  // points from the other collider towards the receiving one
};

// A contact entry as the receiving collider sees it.
struct Collision2D {
    Ref<Collider2D> collider;       // the other collider
    Ref<SceneObject> otherObject;   // the other collider's object
    Ref<Collider2D> ownCollider;    // the receiving object's collider that was touched
    std::vector<ContactPoint2D> contacts;
    Vector2 relativeVelocity;       // the other body's velocity minus the receiving body's
};

}  // namespace Engine
