#pragma once
#include <box2d/box2d.h>

#include <vector>

namespace Engine {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;
class SceneObject;

// A Box2D body bound to the scene object it follows, with the colliders whose
// fixtures it carries. A Rigidbody2D owns one; a collider with no Rigidbody2D
// above it owns a static one of its own.
class PhysicsBody {
public:
    static constexpr float kRadToDeg = 180.f / 3.14159265358979f;  // Box2D turns in radians, transforms in degrees

    PhysicsBody(PhysicsWorld& world, SceneObject& object, Rigidbody2D* rigidbody, b2BodyType type, bool isEnabled);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body* B2() const { return body_; }  // none once the world is gone
    PhysicsWorld* World() const { return world_; }
    SceneObject& Object() const { return object_; }
    Rigidbody2D* Rigidbody() const { return rigidbody_; }

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }
    // Fixtures were added, removed or reshaped: mass and broad phase catch up.
    void OnFixturesChanged();

    // Before a step: a body whose object was moved by hand jumps there, and
    // colliders whose objects moved within it are reshaped. Colliders that are
    // no longer below this body's object are added to `lost`.
    void FollowObject(std::vector<Collider2D*>& lost);
    // After a step: the object takes the simulated position and rotation.
    void MoveObject();
    // The world is going away and takes the Box2D body with it.
    void Orphan();

private:
    void Teleport();

    PhysicsWorld* world_;
    SceneObject& object_;
    Rigidbody2D* rigidbody_;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    unsigned syncedVersion_ = 0;
    b2Vec2 syncedPosition_{0, 0};
    float syncedAngle_ = 0;
};

}  // namespace Engine
