#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace AutoPlay {

// The ring's body as the physics engine moves it.
struct RingPhysics {
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float force = 200;  // the ring's base throw force
    float gravityY = -9.81f;
    float fixedDeltaTime = 0.02f;
};

// Where the frame loop stands now: what its physics accumulator holds before
// this frame's steps, how long a frame lasts and the running time.
struct Timeline {
    double physicsAccumulator = 0;
    float frameDeltaTime = 1.f / 60;
    double runningTime = 0;
};

// Which frames ahead run how many physics steps, as the frame loop's
// accumulator decides them. Frame 0 is the frame now starting.
class StepClock {
public:
    StepClock(const Timeline& timeline, float fixedDeltaTime, int frames);
    int StepsIn(int frame) const;
    int FrameCount() const { return static_cast<int>(stepsPerFrame_.size()); }

private:
    std::vector<int> stepsPerFrame_;
};

// One physics step of a flight: the ring's height and fall speed after it,
// and how far it has gone sideways per unit of launch speed.
struct FlightSample {
    int frame = 0;    // frames from now
    int step = 0;     // physics steps from now, this one included
    float y = 0;
    float vy = 0;
    float xPerLaunchVx = 0;
};

// A throw's flight from its first physics step on.
struct Flight {
    std::vector<FlightSample> samples;
    int fallStartFrame = -1;      // the frame whose update sees the ring start to fall
    std::size_t fallStartSample = 0;  // the last sample of that frame
    float reachY = 0;             // the reach point's height then

    bool HasFallStart() const { return fallStartFrame >= 0; }
};

// The ring's ballistic flight worked out the way the physics engine
// integrates it (semi-implicit Euler, linear damping v *= 1 / (1 + dt drag)),
// frame by frame from now, and the ring's throw rule run both ways: from a
// swipe to the speed it launches the ring at, and back.
class FlightModel {
public:
    static constexpr int HorizonFrames = 360;

    FlightModel(const RingPhysics& physics, const Timeline& timeline, Engine::Vector2 spawn, float reachOffsetY);

    const StepClock& Clock() const { return clock_; }

    // A press now released `gestureFrames` later launches the ring at
    // `launchVy` (its vertical speed after the first step). The flight runs
    // until the ring has fallen below `floorY`, or only to the fall start.
    Flight Simulate(float launchVy, int gestureFrames, float floorY, bool isStoppingAtFallStart = false) const;

    // The velocity after the first step of a throw by this world-space swipe.
    Engine::Vector2 LaunchVelocity(Engine::Vector2 swipe, int gestureFrames) const;
    // The swipe that launches the ring at this velocity; none when no swipe
    // can, being too strong or too short to count as a throw.
    std::optional<Engine::Vector2> SwipeFor(Engine::Vector2 launchVelocity, int gestureFrames) const;

private:
    // The ring's strength factor at the release: a quicker gesture throws harder.
    float Strength(int gestureFrames) const;
    float Damping() const;

    RingPhysics physics_;
    Timeline timeline_;
    StepClock clock_;
    Engine::Vector2 spawn_;
    float reachOffsetY_;
};

}  // namespace AutoPlay
