#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"

// Stand-ins for the game's prize, lane and ring behaviours: they drive the
// physics exactly as the main game does, without the game's data and art.
namespace Bench {

// Slides its object along the lane by a fixed distance per physics step and
// wraps at the ends of the row, as a prize does.
class PrizeSlider : public Engine::Component {
public:
    static constexpr float kWrapBound = 7.f;
    float speed = 0.05f;

protected:
    void FixedUpdate() override;
};

// Bobs its lane up and down every frame.
class LaneBob : public Engine::Component {
public:
    Engine::Vector3 restPosition;

protected:
    void Start() override;
    void Update() override;
};

// Throws the ring from its spawn point, switches its side sensors on once it
// falls, and resets it after a landing or two seconds of falling.
class RingThrower : public Engine::Component {
public:
    Engine::Collider2D* leftSensor = nullptr;
    Engine::Collider2D* rightSensor = nullptr;
    int throws = 0;
    int landings = 0;
    int sideContacts = 0;

    void OnSideContact(bool isLane);

protected:
    void Start() override;
    void Update() override;

private:
    enum class Phase { Wait, Rise, Fall };
    void Throw();
    void Reset();

    Engine::Rigidbody2D* body_ = nullptr;
    Engine::Vector3 spawn_;
    Phase phase_ = Phase::Wait;
    float fallTime_ = 0;
    int laneTouches_ = 0;
};

// Hands its collider's contact entries to the ring.
class SideSensor : public Engine::Component {
public:
    RingThrower* ring = nullptr;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

}  // namespace Bench
