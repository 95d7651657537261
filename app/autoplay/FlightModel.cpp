/*
 * Predicts a throw by replaying the frame loop and its physics steps, and converts between a swipe
 * and the launch velocity it gives. StepClock settles beforehand how many steps each coming frame
 * runs, and Simulate walks those frames. LaunchVelocity and SwipeFor undo each other as long as
 * the swipe is not capped, and both need the same gestureFrames, because the strength depends on
 * it.
 */
#include "app/autoplay/FlightModel.h"

#include "game/main_game/Ring.h"

namespace AutoPlay {
namespace {
// The frame loop's own tolerance when it compares its accumulator with a step.
constexpr double kStepTolerance = 1e-7;
// A throw must beat the ring's threshold by this much, against rounding.
constexpr float kSwipeSlack = 0.05f;
constexpr float kLengthSlack = 1e-3f;
}  // namespace

// From an empty accumulator, frames of 1/60 s and steps of 0.02 s give 0, 1, 1, 1, 1, 1 steps:
// five in six frames. The fixed step must be positive, or the inner loop would not end.
StepClock::StepClock(const Timeline& timeline, float fixedDeltaTime, int frames) {
    double accumulator = timeline.physicsAccumulator;
    stepsPerFrame_.reserve(static_cast<std::size_t>(frames));
    for (int frame = 0; frame < frames; ++frame) {
        accumulator += timeline.frameDeltaTime;
        int steps = 0;
        while (accumulator + kStepTolerance >= fixedDeltaTime) {
            accumulator -= fixedDeltaTime;
            ++steps;
        }
        stepsPerFrame_.push_back(steps);
    }
}

int StepClock::StepsIn(int frame) const {
    if (frame < 0 || frame >= FrameCount()) return 0;
    return stepsPerFrame_[static_cast<std::size_t>(frame)];
}

FlightModel::FlightModel(const RingPhysics& physics, const Timeline& timeline, Engine::Vector2 spawn,
                         float reachOffsetY)
    : physics_(physics),
      timeline_(timeline),
      clock_(timeline, physics.fixedDeltaTime, HorizonFrames),
      spawn_(spawn),
      reachOffsetY_(reachOffsetY) {}

float FlightModel::Damping() const { return 1.f / (1.f + physics_.fixedDeltaTime * physics_.drag); }

// The ring's aim timer counts the press frame and every frame up to the release.
float FlightModel::Strength(int gestureFrames) const {
    float aimingTimer = 0;
    // A gesture of 5 frames at 1/60 s adds up six frames, 0.1 s, so the factor on the force is
    // AimTimeOut + 0.9.
    for (int frame = 0; frame <= gestureFrames; ++frame) aimingTimer += timeline_.frameDeltaTime;
    return ((MainGame::Ring::AimTimeOut - aimingTimer) + 1) * physics_.force;
}

Flight FlightModel::Simulate(float launchVy, int gestureFrames, float floorY, bool isStoppingAtFallStart) const {
    const float h = physics_.fixedDeltaTime;
    const float gravity = physics_.gravityScale * physics_.gravityY;
    const float damping = Damping();
    Flight flight;
    bool isLaunched = false;
    float y = spawn_.y, vy = 0, x = 0, vx = 0;
    int step = 0;
    // The force is applied in the release frame's update, so the flight's first step is in a later frame.
    for (int frame = 0; frame < clock_.FrameCount(); ++frame) {
        for (int s = 0; s < clock_.StepsIn(frame); ++s) {
            // Counted even while the ring still waits, so that a sample's step is numbered from
            // now and not from the launch.
            ++step;
            if (frame <= gestureFrames) continue;
            if (!isLaunched) {
                // launchVy already includes the first step's gravity and damping, so this step
                // only moves the ring. The sideways speed starts at 1, which lets one flight be
                // scaled to any launch speed.
                vy = launchVy;
                vx = 1;
                isLaunched = true;
            } else {
                vy = (vy + h * gravity) * damping;
                vx *= damping;
            }
            y += h * vy;
            x += h * vx;
            flight.samples.push_back({frame, step, y, vy, x});
        }
        // Tested after all of a frame's steps, because the ring's update sees only where they end.
        // Being launched guarantees at least one sample for the index below.
        if (isLaunched && !flight.HasFallStart() && vy < 0) {
            flight.fallStartFrame = frame;
            flight.fallStartSample = flight.samples.size() - 1;
            flight.reachY = y + reachOffsetY_;
            if (isStoppingAtFallStart) break;
        }
        // Waiting for the fall keeps a ring that starts below floorY from being cut off on its way
        // up.
        if (flight.HasFallStart() && y < floorY) break;
    }
    return flight;
}

Engine::Vector2 FlightModel::LaunchVelocity(Engine::Vector2 swipe, int gestureFrames) const {
    Engine::Vector2 direction{swipe.x, 2 * swipe.y};
    // Scaling the whole vector keeps the throw's direction when it is too long.
    if (direction.Magnitude() > MainGame::Ring::MaxThrowLength)
        direction = direction * (MainGame::Ring::MaxThrowLength / direction.Magnitude());
    const Engine::Vector2 force = direction * Strength(gestureFrames);
    const float h = physics_.fixedDeltaTime;
    const float gravity = physics_.gravityScale * physics_.gravityY;
    return Engine::Vector2{h * force.x / physics_.mass, h * (gravity + force.y / physics_.mass)} * Damping();
}

std::optional<Engine::Vector2> FlightModel::SwipeFor(Engine::Vector2 launchVelocity, int gestureFrames) const {
    const float h = physics_.fixedDeltaTime;
    const float gravity = physics_.gravityScale * physics_.gravityY;
    // Takes LaunchVelocity's steps back in reverse order. With mass 1, no drag, a 0.02 s step and
    // gravity -9.81, a launch speed of 8 upwards needs a force of 409.81.
    const Engine::Vector2 undamped = launchVelocity / Damping();
    const Engine::Vector2 force{physics_.mass * undamped.x / h, physics_.mass * (undamped.y / h - gravity)};
    const Engine::Vector2 direction = force / Strength(gestureFrames);
    // Refused instead of shortened, since a capped swipe would launch at another velocity than the
    // one asked for.
    if (direction.Magnitude() > MainGame::Ring::MaxThrowLength - kLengthSlack) return std::nullopt;
    const Engine::Vector2 swipe{direction.x, direction.y / 2};
    if (swipe.y <= MainGame::Ring::SwipeEnableDistance + kSwipeSlack) return std::nullopt;
    return swipe;
}

}  // namespace AutoPlay
