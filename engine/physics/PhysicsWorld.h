#pragma once
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/physics/ContactReports.h"

namespace Engine {

class PhysicsBody;

// The scene's 2D physics on Box2D: the runtime steps it once per fixed step,
// after every component's FixedUpdate. A step first lets bodies follow the
// objects moved by hand, then simulates, writes the bodies back to their
// objects and finally reports the contact and trigger entries of the step.
// Install one with runtime.SetPhysics(std::make_unique<PhysicsWorld>()).
class PhysicsWorld : public PhysicsBackend {
public:
    static constexpr Vector2 kDefaultGravity{0, -9.81f};

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world installed in the current runtime, or none.
    static PhysicsWorld* Current();

    void Step(float dt) override;

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    // The collision matrix: every pair of layers meets until told otherwise.
    void SetLayerCollision(int layerA, int layerB, bool isColliding);
    bool CanLayersCollide(int layerA, int layerB) const;

    // Used by bodies and colliders.
    b2World& B2World() { return world_; }
    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    static void WarnMissing();

private:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    void FollowObjects();
    void RefilterAll();

    b2World world_;
    ContactReports reports_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<Collider2D*> lostColliders_;
    std::array<std::uint32_t, 32> layerMasks_;
};

}  // namespace Engine
