#include "app/autoplay/ThrowPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/main_game/Ring.h"

namespace AutoPlay {
namespace {
// Box2D's polygons touch when their cores come this close (two skins of 0.01).
constexpr float kContactGap = 0.02f;
// How far inside the lane's window the top of a throw should stay.
constexpr float kReachMargin = 0.2f;
// The top lane has no lane above it: throws top out at most this far above it.
constexpr float kTopLaneRoom = 2.0f;
// A prize this close to the viewport's edge or the wrap may be gone when the ring comes.
constexpr float kViewportMargin = 0.1f;
constexpr float kWrapMargin = 0.15f;
// Plans with less room than this are not worth considering.
constexpr float kMinMargin = 0.02f;
constexpr int kBisections = 24;
constexpr int kGoldenSections = 40;
// Below the lowest lane by this much the flight is of no more interest.
constexpr float kFloorDepth = 3.f;
// The steps after the sides come level with the prize's body that must still pass beside it.
constexpr std::size_t kEntrySteps = 2;

using PassPoint = ThrowPlanner::PassPoint;

// How far the ring strays from the target at worst over the points.
float Deviation(float startX, float launchVx, const std::vector<PassPoint>& points) {
    float deviation = 0;
    for (const PassPoint& p : points)
        deviation = std::max(deviation, std::abs(startX + launchVx * p.xPerLaunchVx - p.targetX));
    return deviation;
}

// The sideways launch speed that keeps the ring closest to the target over
// the points, and how far it strays then: the worst of several absolute
// linear functions is convex, so a golden-section search finds it.
std::pair<float, float> BestSidewaysSpeed(float startX, const std::vector<PassPoint>& points) {
    auto worst = [&](float vx) { return Deviation(startX, vx, points); };
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const PassPoint& p : points) {
        const float zero = (p.targetX - startX) / p.xPerLaunchVx;
        lo = std::min(lo, zero);
        hi = std::max(hi, zero);
    }
    constexpr float kRatio = 0.618034f;
    for (int i = 0; i < kGoldenSections; ++i) {
        const float a = hi - kRatio * (hi - lo), b = lo + kRatio * (hi - lo);
        if (worst(a) < worst(b))
            hi = b;
        else
            lo = a;
    }
    const float vx = (lo + hi) / 2;
    return {vx, worst(vx)};
}
}  // namespace

ThrowPlanner::ThrowPlanner(const FieldView& view)
    : view_(view), model_(view.physics, view.timeline, view.spawn, view.reachOffsetY) {
    for (const FieldLane& lane : view_.lanes) {
        std::optional<float> gap;
        for (const FieldLane& other : view_.lanes)
            if (other.restTriggerY > lane.restTriggerY)
                gap = std::min(gap.value_or(std::numeric_limits<float>::max()), other.restTriggerY - lane.restTriggerY);
        lanes_.push_back({lane, gap.value_or(kTopLaneRoom)});
    }
}

std::vector<ThrowPlan> ThrowPlanner::Plans() const {
    std::vector<ThrowPlan> plans;
    if (view_.targets.empty()) return plans;
    for (int gestureFrames : GestureFrameChoices)
        for (const Lane& lane : lanes_) PlanLane(lane, gestureFrames, plans);
    return plans;
}

void ThrowPlanner::PlanLane(const Lane& lane, int gestureFrames, std::vector<ThrowPlan>& plans) const {
    const bool hasTarget = std::any_of(view_.targets.begin(), view_.targets.end(),
                                       [&](const FieldTarget& t) { return t.laneIndex == lane.lane.index; });
    if (!hasTarget || lane.gapAbove < 3 * kReachMargin) return;
    const float low = kReachMargin + 0.1f, high = lane.gapAbove - kReachMargin - 0.1f;
    for (float rise : {low, (low + high) / 2, high}) {
        const auto launchVy = LaunchSpeedFor(lane.lane, rise, gestureFrames);
        if (!launchVy) continue;
        const Flight flight = model_.Simulate(*launchVy, gestureFrames, FloorY());
        if (!flight.HasFallStart()) continue;
        const float aboveLane = flight.reachY - TriggerY(lane.lane, flight.fallStartFrame);
        if (aboveLane < kReachMargin || aboveLane > lane.gapAbove - kReachMargin) continue;
        for (const FieldTarget& target : view_.targets)
            if (target.laneIndex == lane.lane.index)
                if (auto plan = Evaluate(lane, target, flight, *launchVy, gestureFrames)) plans.push_back(*plan);
    }
}

// What a swipe of this duration can launch the ring at, straight up: from
// the shortest swipe that throws to the longest that still counts.
std::pair<float, float> ThrowPlanner::LaunchSpeeds(int gestureFrames) const {
    const float shortest = MainGame::Ring::SwipeEnableDistance, longest = MainGame::Ring::MaxThrowLength / 2;
    return {model_.LaunchVelocity({0, shortest}, gestureFrames).y, model_.LaunchVelocity({0, longest}, gestureFrames).y};
}

// The launch speed whose top stands `rise` above the lane when the fall starts.
std::optional<float> ThrowPlanner::LaunchSpeedFor(const FieldLane& lane, float rise, int gestureFrames) const {
    auto excess = [&](float vy) {
        const Flight flight = model_.Simulate(vy, gestureFrames, FloorY(), true);
        if (!flight.HasFallStart()) return std::numeric_limits<float>::max();
        return flight.reachY - TriggerY(lane, flight.fallStartFrame) - rise;
    };
    auto [lo, hi] = LaunchSpeeds(gestureFrames);
    if (excess(hi) < 0 || excess(lo) > 0) return std::nullopt;
    for (int i = 0; i < kBisections; ++i) {
        const float mid = (lo + hi) / 2;
        (excess(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

std::optional<ThrowPlan> ThrowPlanner::Evaluate(const Lane& lane, const FieldTarget& target, const Flight& flight,
                                                float launchVy, int gestureFrames) const {
    const auto landing = LandingSample(lane.lane, flight);
    if (!landing) return std::nullopt;
    const FlightSample& land = flight.samples[*landing];
    const std::vector<float> path = TargetPath(target, land.step);
    if (land.frame > target.unsafeAfterFrame || !IsThereUntilTheLanding(path, flight)) return std::nullopt;

    const Passage passage = PassageBy(lane.lane, target, flight, *landing, path);
    const auto [launchVx, deviation] = BestSidewaysSpeed(view_.spawn.x, passage.entering);
    const float clearance = view_.ring.sideInnerX - target.bodyHalfWidth - kContactGap;
    const float margin = clearance - deviation;
    if (margin < kMinMargin) return std::nullopt;
    const auto swipe = model_.SwipeFor({launchVx, launchVy}, gestureFrames);
    if (!swipe) return std::nullopt;

    const float aboveLane = flight.reachY - TriggerY(lane.lane, flight.fallStartFrame);
    ThrowPlan plan;
    plan.targetId = target.id;
    plan.laneIndex = lane.lane.index;
    plan.score = target.score;
    plan.swipe = *swipe;
    plan.gestureFrames = gestureFrames;
    plan.margin = margin;
    plan.drift = std::max(0.f, Deviation(view_.spawn.x, launchVx, passage.level) - clearance);
    plan.reachY = flight.reachY;
    plan.reachSlack = std::min(aboveLane, lane.gapAbove - aboveLane);
    plan.fallStartFrame = flight.fallStartFrame;
    // The touch is found by the next step's collision pass, and reported with that step.
    plan.landingFrame = flight.samples[std::min(*landing + 1, flight.samples.size() - 1)].frame;
    return plan;
}

// On screen when the lane is armed (a prize off screen is not), and not gone
// round to the far end of its row before the ring is down.
bool ThrowPlanner::IsThereUntilTheLanding(const std::vector<float>& path, const Flight& flight) const {
    for (float x : path)
        if (std::abs(x) >= view_.wrapBound - kWrapMargin) return false;
    const float xAtFallStart = path[static_cast<std::size_t>(flight.samples[flight.fallStartSample].step)];
    return xAtFallStart >= view_.viewportLeft + kViewportMargin && xAtFallStart <= view_.viewportRight - kViewportMargin;
}

// Where the sides come level with the top of the body they must pass beside
// it, not land on it; a step either side allows for the step the contact may
// come in. Lower down a side that meets the body's face only slides down it.
ThrowPlanner::Passage ThrowPlanner::PassageBy(const FieldLane& lane, const FieldTarget& target, const Flight& flight,
                                              std::size_t landing, const std::vector<float>& path) const {
    auto pointAt = [&](std::size_t i) {
        const FlightSample& s = flight.samples[i];
        return PassPoint{s.xPerLaunchVx, path[static_cast<std::size_t>(s.step)]};
    };
    Passage passage;
    std::size_t entry = landing;
    for (std::size_t i = flight.fallStartSample + 1; i <= landing; ++i) {
        const FlightSample& s = flight.samples[i];
        const float surface = SurfaceY(lane, s.frame);
        const bool isLevel = s.y + view_.ring.sideBottom < surface + target.bodyTop + kContactGap &&
                             s.y + view_.ring.sideTop > surface + target.bodyBottom - kContactGap;
        if (!isLevel && i != landing) continue;
        entry = std::min(entry, i);
        passage.level.push_back(pointAt(i));
    }
    const std::size_t last = std::min(entry + kEntrySteps, landing);
    for (std::size_t i = std::max(entry - 1, flight.fallStartSample + 1); i <= last; ++i)
        passage.entering.push_back(pointAt(i));
    return passage;
}

std::optional<std::size_t> ThrowPlanner::LandingSample(const FieldLane& lane, const Flight& flight) const {
    for (std::size_t i = flight.fallStartSample + 1; i < flight.samples.size(); ++i) {
        const FlightSample& s = flight.samples[i];
        if (s.y + view_.ring.sideBottom - SurfaceY(lane, s.frame) <= kContactGap) return i;
    }
    return std::nullopt;
}

std::vector<float> ThrowPlanner::TargetPath(const FieldTarget& target, int steps) const {
    std::vector<float> path{target.x};
    path.reserve(static_cast<std::size_t>(steps) + 1);
    float x = target.x;
    for (int frame = 0; static_cast<int>(path.size()) <= steps && frame < model_.Clock().FrameCount(); ++frame) {
        const auto turns = std::count_if(target.turnFrames.begin(), target.turnFrames.end(),
                                         [frame](int turn) { return turn <= frame; });
        const float speed = turns % 2 == 0 ? target.stepSpeed : -target.stepSpeed;
        for (int s = 0; s < model_.Clock().StepsIn(frame); ++s) {
            x += speed;
            path.push_back(x);
        }
    }
    path.resize(static_cast<std::size_t>(steps) + 1, x);
    return path;
}

ThrowPlan ThrowPlanner::ShortThrow(float drop, float sidewaysSpeed, int gestureFrames) const {
    float lowestLane = std::numeric_limits<float>::max();
    for (const Lane& lane : lanes_) lowestLane = std::min(lowestLane, lane.lane.restTriggerY);
    const float reach = std::max(lowestLane - drop, view_.spawn.y + kReachMargin);
    auto [lo, hi] = LaunchSpeeds(gestureFrames);
    for (int i = 0; i < kBisections; ++i) {
        const float mid = (lo + hi) / 2;
        const Flight flight = model_.Simulate(mid, gestureFrames, FloorY(), true);
        (flight.HasFallStart() && flight.reachY < reach ? lo : hi) = mid;
    }
    // Too gentle to count as a throw: the shortest swipe that still throws.
    const Engine::Vector2 shortest{0, MainGame::Ring::SwipeEnableDistance * 2};
    ThrowPlan plan;
    plan.swipe = model_.SwipeFor({sidewaysSpeed, lo}, gestureFrames).value_or(shortest);
    plan.gestureFrames = gestureFrames;
    plan.reachY = reach;
    return plan;
}

float ThrowPlanner::LaneOffset(const FieldLane& lane, int frame) const {
    if (!lane.isBobbing || frame < 0) return lane.offsetNow;
    const double t = view_.timeline.runningTime + static_cast<double>(frame) * view_.timeline.frameDeltaTime;
    return static_cast<float>(view_.bob.amplitude * std::sin(view_.bob.angularSpeed * t));
}

float ThrowPlanner::TriggerY(const FieldLane& lane, int frame) const {
    return lane.restTriggerY + LaneOffset(lane, frame);
}

float ThrowPlanner::SurfaceY(const FieldLane& lane, int frame) const {
    return lane.restSurfaceY + LaneOffset(lane, frame - 1);
}

float ThrowPlanner::FloorY() const {
    float floor = view_.spawn.y;
    for (const FieldLane& lane : view_.lanes) floor = std::min(floor, lane.restSurfaceY);
    return floor - kFloorDepth;
}

}  // namespace AutoPlay
