/*
 * A ring thrower runs a cycle of wait, rise and fall in Update, while side sensors on its child
 * objects report contacts back to it and so decide when a fall ends as a landing. Prizes and lanes
 * move by setting their local positions, the prizes per physics step and the lanes per frame.
 */
#include "FieldBehaviours.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/SceneObject.h"

namespace Bench {
namespace {
constexpr float kThrowForce = 640.f;  // reaches the top lane from the spawn point
constexpr float kFallTimeOut = 2.f;
}  // namespace

void PrizeSlider::FixedUpdate() {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 local = transform.LocalPosition();
    local.x += speed;
    if (local.x >= kWrapBound) local.x = -kWrapBound;
    transform.SetLocalPosition(local);
}

void LaneBob::Start() { restPosition = GetTransform().LocalPosition(); }

void LaneBob::Update() {
    const auto t = static_cast<float>(Engine::Time::RunningTime());
    // Worked out from the rest position each time, so no error builds up: the lane swings 0.5
    // either way, one full cycle as t grows by about 3.14.
    GetTransform().SetLocalPosition(restPosition + Engine::Vector3{0, 0.5f * std::sin(2 * t), 0});
}

// Both sensors must be assigned before this runs, because Reset uses them, as it does the body and
// the spawn point.
void RingThrower::Start() {
    body_ = Object().GetComponent<Engine::Rigidbody2D>();
    spawn_ = GetTransform().Position();
    Reset();
}

void RingThrower::Update() {
    switch (phase_) {
        case Phase::Wait: Throw(); break;
        case Phase::Rise:
            // A negative y velocity means the top of the flight is past; until then the sensors
            // stay off, so the rising ring makes no side contacts.
            if (body_->Velocity().y < 0) {
                phase_ = Phase::Fall;
                leftSensor->SetEnabled(true);
                rightSensor->SetEnabled(true);
            }
            break;
        case Phase::Fall:
            fallTime_ += Engine::Time::DeltaTime();
            // Two lane touches or the timeout end the fall, but only the touches count as a
            // landing.
            if (laneTouches_ >= 2 || fallTime_ >= kFallTimeOut) {
                if (laneTouches_ >= 2) ++landings;
                Reset();
            }
            break;
    }
}

void RingThrower::OnSideContact(bool isLane) {
    ++sideContacts;
    if (isLane && phase_ == Phase::Fall) ++laneTouches_;
}

void RingThrower::Throw() {
    body_->SetSimulated(true);
    // Cycles through -40, -20, 0, 20 and 40: for throws = 7, 7 % 5 - 2 = 0, straight up.
    const float sideways = static_cast<float>(throws % 5 - 2) * 20.f;
    body_->AddForce({sideways, kThrowForce});
    phase_ = Phase::Rise;
    ++throws;
}

void RingThrower::Reset() {
    phase_ = Phase::Wait;
    fallTime_ = 0;
    laneTouches_ = 0;
    leftSensor->SetEnabled(false);
    rightSensor->SetEnabled(false);
    GetTransform().SetPosition(spawn_);
    GetTransform().SetRotationZ(0);
    // Out of the simulation and with its velocities cleared, the ring stays at the spawn point and
    // takes nothing of the last fall into the next throw.
    body_->SetSimulated(false);
    body_->SetVelocity({0, 0});
    body_->SetAngularVelocity(0);
}

void SideSensor::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (ring) ring->OnSideContact(collision.otherObject && collision.otherObject->CompareTag("Lane"));
}

}  // namespace Bench
