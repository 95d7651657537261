#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "app/autoplay/FieldView.h"
#include "app/autoplay/FlightModel.h"
#include "engine/core/Math.h"

namespace AutoPlay {

// A throw worked out before it is made: the swipe (world units, from the
// press to the release) over how many frames, and what it should do.
struct ThrowPlan {
    int targetId = -1;  // -1: aimed at nothing
    int laneIndex = -1;
    int score = 0;
    Engine::Vector2 swipe;
    int gestureFrames = 0;
    // The sideways room the ring's sides keep from the top of the prize's
    // body as they come level with it, in world units; the larger the surer.
    float margin = 0;
    // How far further down the ring drifts into the body's side (where it
    // meets the body's face and slides down along it); 0 for a clean drop.
    float drift = 0;
    float reachY = 0;
    // How far the top of the throw stays from the heights that would arm another lane.
    float reachSlack = 0;
    // Frames from now: the frame whose update sees the fall start, and the landing.
    int fallStartFrame = 0;
    int landingFrame = 0;
};

// Finds the swipes that drop the ring's opening over a prize: for each lane a
// few heights of the throw's top between that lane and the one above it (the
// lane armed is the highest at or below the top), for each prize on it the
// sideways speed that brings the ring's sides down beside the prize's body
// rather than onto it, leading a moving prize to where it will be.
class ThrowPlanner {
public:
    static constexpr int GestureFrameChoices[] = {6, 8, 10};

    explicit ThrowPlanner(const FieldView& view);

    // Every throw that lands around a target with room to spare.
    std::vector<ThrowPlan> Plans() const;
    // A throw whose top stays `drop` below the lowest lane, so it misses.
    ThrowPlan ShortThrow(float drop, float sidewaysSpeed, int gestureFrames) const;

    // A step of the ring's fall beside the prize: how far it has gone sideways
    // per unit of launch speed, and where the prize is then.
    struct PassPoint {
        float xPerLaunchVx;
        float targetX;
    };

private:
    struct Lane {
        FieldLane lane;
        float gapAbove;  // up to the next lane's targeting point; the top lane has room of its own
    };

    void PlanLane(const Lane& lane, int gestureFrames, std::vector<ThrowPlan>& plans) const;
    std::pair<float, float> LaunchSpeeds(int gestureFrames) const;
    std::optional<float> LaunchSpeedFor(const FieldLane& lane, float rise, int gestureFrames) const;
    std::optional<ThrowPlan> Evaluate(const Lane& lane, const FieldTarget& target, const Flight& flight,
                                      float launchVy, int gestureFrames) const;
    // The steps in which the ring's sides are level with the prize's body down
    // to the landing, and those around the first of them.
    struct Passage {
        std::vector<PassPoint> level;
        std::vector<PassPoint> entering;
    };

    bool IsThereUntilTheLanding(const std::vector<float>& path, const Flight& flight) const;
    Passage PassageBy(const FieldLane& lane, const FieldTarget& target, const Flight& flight, std::size_t landing,
                      const std::vector<float>& path) const;
    std::optional<std::size_t> LandingSample(const FieldLane& lane, const Flight& flight) const;
    // The target's x after each physics step from now, up to `steps`.
    std::vector<float> TargetPath(const FieldTarget& target, int steps) const;

    float LaneOffset(const FieldLane& lane, int frame) const;
    float TriggerY(const FieldLane& lane, int frame) const;
    // The surface the steps of `frame` meet: where the previous frame's update left the lane.
    float SurfaceY(const FieldLane& lane, int frame) const;
    float FloorY() const;

    FieldView view_;
    FlightModel model_;
    std::vector<Lane> lanes_;
};

}  // namespace AutoPlay
