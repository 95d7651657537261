#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class PhysicsBody;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    Force,    // spread over the next physics step: the velocity changes by F * dt / m
    Impulse,  // at once: the velocity changes by F / m
};

// A body simulated by the physics world. Its object and body stay in step
// both ways: moving the object by its transform moves the body (at the next
// step), and each step writes the simulated position and z rotation back.
// Colliders at or below its object are carried by it. Angles are in degrees.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    // Off: the body neither moves nor touches anything.
    bool IsSimulated() const { return isSimulated_; }
    void SetSimulated(bool isSimulated);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsBody;

    PhysicsBody& Body(PhysicsWorld& world);
    bool IsReleased() const { return isReleased_; }
    void AdoptColliders();
    void Release();
    void SetBodyEnabled(bool isEnabled);
    void ApplySettings();
    void ApplyMass();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool isSimulated_ = true;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;

    std::unique_ptr<PhysicsBody> body_;
    bool isReleased_ = false;
};

}  // namespace Engine
