/*
 * Gives the physics tests a runtime with its own physics world, short helpers to build objects in
 * it, and a component that records contact reports. A test builds its scene with the helpers,
 * advances it with Steps() and reads the recorders. Steps() drives the world directly and skips
 * the rest of a frame, so tests that call Destroy() run runtime.Frame() to see it carried out.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace PhysicsTest {

// Writes down every report its object receives.
class ContactRecorder : public Engine::Component {
public:
    std::vector<Engine::Collision2D> collisions;
    std::vector<std::string> triggeredBy;  // names of the other colliders' objects
    // Optional, and called after the entry is stored. Nothing in the recorder is touched after the
    // call, so a handler may destroy the recorder's object.
    std::function<void()> onReport;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override {
        collisions.push_back(collision);
        if (onReport) onReport();
    }
    void OnTriggerEnter2D(Engine::Collider2D& other) override {
        triggeredBy.push_back(other.Object().Name());
        if (onReport) onReport();
    }
    int Reports() const { return static_cast<int>(collisions.size() + triggeredBy.size()); }
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        auto world = std::make_unique<Engine::PhysicsWorld>();
        // Taken before the move, which leaves world empty. The runtime owns the physics world from
        // then on, and this pointer is good for as long as the runtime keeps it.
        physics = world.get();
        runtime.SetPhysics(std::move(world));
    }

    // Fixed steps straight on the world, as the runtime makes them.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) physics->Step(Engine::Time::kFixedDeltaTime);
    }

    Engine::SceneObject& Object(const std::string& name, Engine::Vector3 position) {
        Engine::SceneObject& object = runtime.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // A static floor 20 wide whose top is at y = 0.
    Engine::SceneObject& Ground() {
        Engine::SceneObject& ground = Object("ground", {0, -0.5f});
        // With the centre at -0.5 and a height of 1 the top lies at 0; in x the floor runs from
        // -10 to 10.
        ground.AddComponent<Engine::BoxCollider2D>().SetSize({20, 1});
        return ground;
    }

    Engine::Rigidbody2D& Body(Engine::SceneObject& object,
                              Engine::RigidbodyType2D type = Engine::RigidbodyType2D::Dynamic) {
        auto& body = object.AddComponent<Engine::Rigidbody2D>();
        body.SetBodyType(type);
        return body;
    }

    // A weightless dynamic trigger circle that probes what overlaps a point.
    ContactRecorder& Probe(Engine::Vector3 position, float radius = 0.1f) {
        Engine::SceneObject& probe = Object("probe", position);
        // Without gravity the probe stays where it was put, and being a trigger it neither pushes
        // nor is pushed.
        Body(probe).SetGravityScale(0);
        auto& circle = probe.AddComponent<Engine::CircleCollider2D>();
        circle.SetRadius(radius);
        circle.SetIsTrigger(true);
        return probe.AddComponent<ContactRecorder>();
    }

    Engine::Runtime runtime;
    Engine::PhysicsWorld* physics = nullptr;
};

}  // namespace PhysicsTest
