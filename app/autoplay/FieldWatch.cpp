/*
 * Turns the running scene into the plain numbers a throw is planned from, and learns over time
 * when the prizes reverse. Observe compares each prize's direction with the one kept in rhythms_
 * and stores its last turn and two latest gaps; Snapshot reads ring, lanes and prizes afresh and
 * predicts turns from those gaps. Both must be given the same frame counter, and Observe has to
 * run every frame, or the gaps would not be true frame counts.
 */
#include "app/autoplay/FieldWatch.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/main_game/Lane.h"
#include "game/main_game/MainGameConstants.h"
#include "game/main_game/Prize.h"
#include "game/main_game/Ring.h"

namespace AutoPlay {
namespace {

struct Box {
    float left, right, bottom, top;
};

// A box collider's extent in the world; its object is neither turned nor scaled.
std::optional<Box> WorldBox(const Engine::Collider2D* collider) {
    const auto* box = dynamic_cast<const Engine::BoxCollider2D*>(collider);
    if (!box) return std::nullopt;
    const Engine::Vector2 centre = box->Object().GetTransform().Position().XY() + box->Offset();
    const Engine::Vector2 half = box->Size() / 2;
    return Box{centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y};
}

// Never zero or negative, since ForeseeTurns divides by it.
float FrameSeconds() {
    const float dt = Engine::Time::DeltaTime();
    return dt > 0 ? dt : 1.f / 60;
}

RingShape ShapeOf(const MainGame::Ring& ring) {
    RingShape shape;
    const auto side = ring.leftCollider2D ? WorldBox(ring.leftCollider2D->MyCollider()) : std::nullopt;
    if (!side) return shape;
    const Engine::Vector3 origin = ring.GetTransform().Position();
    // Only the left side is measured; its right edge is the inner one, and the distance serves for
    // both sides. With the ring at x = 2 and that edge at 1.25, it is 0.75.
    shape.sideInnerX = std::abs(side->right - origin.x);
    shape.sideBottom = side->bottom - origin.y;
    shape.sideTop = side->top - origin.y;
    return shape;
}

std::vector<FieldLane> LanesNow() {
    std::vector<FieldLane> lanes;
    for (const MainGame::Lane* lane : Engine::Runtime::Current()->FindObjectsOfType<MainGame::Lane>()) {
        // A lane left out here is not found by LaneOf, so prizes on it do not become targets.
        if (lane->Index() < 0) continue;
        FieldLane seen;
        seen.index = lane->Index();
        seen.offsetNow = lane->GetTransform().Position().y - lane->DefaultPos().y;
        seen.isBobbing = lane->IsMove();
        const float trigger = lane->TriggerPos().y;
        const auto plank = WorldBox(lane->MyCollider());
        // Heights are read in mid-bob, so the offset is taken off again: a trigger seen at 1.3
        // with an offset of 0.3 rests at 1.0. Without a box collider the trigger's height stands
        // in for the surface.
        seen.restTriggerY = trigger - seen.offsetNow;
        seen.restSurfaceY = (plank ? plank->top : trigger) - seen.offsetNow;
        lanes.push_back(seen);
    }
    return lanes;
}

// The result points into the given vector and holds only while that vector is unchanged.
const FieldLane* LaneOf(const std::vector<FieldLane>& lanes, int index) {
    for (const FieldLane& lane : lanes)
        if (lane.index == index) return &lane;
    return nullptr;
}

}  // namespace

void FieldWatch::Forget() {
    rhythms_.clear();
    // With 0 here, the next difficulty observed does not count as a rise.
    difficulty_ = 0;
}

void FieldWatch::Observe(std::int64_t frame, int difficulty) {
    if (difficulty != difficulty_) {
        const bool isRise = difficulty_ > 0 && difficulty > difficulty_;
        difficulty_ = difficulty;
        if (isRise) {
            NoteRise(frame);
            // Leaving here keeps NoteDirection from taking directions flipped by the rise for
            // ordinary turns.
            return;
        }
    }
    for (const MainGame::Prize* prize : Engine::Runtime::Current()->FindObjectsOfType<MainGame::Prize>())
        NoteDirection(*prize, frame);
}

// A rise may turn whole lanes at once and restart their rhythm: the turns it
// makes are not the rhythm's, and the rhythm has to be learned again.
void FieldWatch::NoteRise(std::int64_t frame) {
    for (const MainGame::Prize* prize : Engine::Runtime::Current()->FindObjectsOfType<MainGame::Prize>()) {
        Rhythm& rhythm = rhythms_[prize->Index()];
        rhythm.isReverse = prize->IsReverseMove();
        // A prize that has not turned yet has no rhythm to restart; only its direction is
        // refreshed.
        if (!rhythm.hasTurned) continue;
        rhythm.lastTurnFrame = frame;
        // With both gaps at zero, two more turns are needed before the rhythm can count as steady.
        rhythm.lastGap = rhythm.gapBefore = 0;
    }
}

void FieldWatch::NoteDirection(const MainGame::Prize& prize, std::int64_t frame) {
    auto [entry, isNew] = rhythms_.try_emplace(prize.Index());
    Rhythm& rhythm = entry->second;
    // The first sight only stores the direction; compared with the default, a prize already in
    // reverse would seem to have turned.
    if (isNew) {
        rhythm.isReverse = prize.IsReverseMove();
        return;
    }
    if (prize.IsReverseMove() == rhythm.isReverse) return;
    rhythm.isReverse = prize.IsReverseMove();
    // The first turn has no gap to measure. Turns at frames 100, 220 and 341 leave gapBefore at
    // 120 and lastGap at 121, close enough for a rhythm.
    if (rhythm.lastTurnFrame >= 0) {
        rhythm.gapBefore = rhythm.lastGap;
        rhythm.lastGap = static_cast<int>(frame - rhythm.lastTurnFrame);
    }
    rhythm.lastTurnFrame = frame;
    rhythm.hasTurned = true;
}

// With a steady rhythm the next turns are foreseen; with one not learned yet
// the prize is only trusted for the shortest period after its last turn.
void FieldWatch::ForeseeTurns(const Rhythm& rhythm, std::int64_t frame, float frameSeconds,
                              FieldTarget& target) const {
    // Without a turn on record the target keeps its defaults: no known turns and no unsafe frame.
    if (!rhythm.hasTurned) return;
    const bool isSteady = rhythm.lastGap > 0 && rhythm.gapBefore > 0 &&
                          std::abs(rhythm.lastGap - rhythm.gapBefore) <= RhythmTolerance;
    if (isSteady) {
        // With the last turn at 341, a gap of 121 and the frame now 400, the turns foreseen are
        // 62, 183 and 304; the next, 425, lies past the horizon.
        const auto next = static_cast<int>(rhythm.lastTurnFrame + rhythm.lastGap - frame);
        // A turn overdue by no more than the tolerance is expected at once, as frame 0. One later
        // than that has broken the rhythm, and the cautious limit below applies.
        if (next >= -RhythmTolerance) {
            for (int turn = std::max(next, 0); turn < FlightModel::HorizonFrames; turn += rhythm.lastGap)
                target.turnFrames.push_back(turn);
            return;
        }
    }
    const auto shortest = static_cast<int>(std::floor(MinTurnPeriodSeconds / frameSeconds));
    // This goes negative once the shortest period has passed since the last turn; then no coming
    // frame is certain.
    target.unsafeAfterFrame = static_cast<int>(rhythm.lastTurnFrame + shortest - frame);
}

std::optional<FieldView> FieldWatch::Snapshot(const MainGame::Ring& ring, std::int64_t frame) const {
    const Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    const Engine::Rigidbody2D* body = ring.myRigid2D.Get();
    if (!world || !body) return std::nullopt;
    Engine::Runtime& runtime = *Engine::Runtime::Current();

    FieldView view;
    // Filled by position, so the values must follow the order of RingPhysics's fields, as the next
    // ones follow Timeline's.
    view.physics = {body->Mass(), body->GravityScale(), body->Drag(), ring.force, world->Gravity().y,
                    Engine::Time::FixedDeltaTime()};
    view.timeline = {runtime.Timing().physicsAccumulator, FrameSeconds(), Engine::Time::RunningTime()};
    const Engine::Vector3 ringAt = ring.GetTransform().Position();
    view.spawn = ring.SpawnPosition().XY();
    view.reachOffsetY = ring.reachPoint ? ring.reachPoint->GetTransform().Position().y - ringAt.y : 0.f;
    view.ring = ShapeOf(ring);
    view.bob = {MainGame::Lane::BobAmplitude, MainGame::Lane::BobAngularSpeed};
    view.lanes = LanesNow();
    view.wrapBound = MainGame::MainGameConstants::WorldRightEndPos - MainGame::MainGameConstants::PrizeMargin / 2;

    for (const MainGame::Prize* prize : runtime.FindObjectsOfType<MainGame::Prize>()) {
        // Read before the filter below, so acquired prizes supply the bounds too; with no prizes
        // at all the defaults stay.
        view.viewportLeft = prize->ViewportLeft();
        view.viewportRight = prize->ViewportRight();
        const FieldLane* lane = LaneOf(view.lanes, prize->LaneIndex());
        const auto prizeBody = prize->myCollider ? WorldBox(prize->myCollider->MyCollider()) : std::nullopt;
        if (prize->IsAcquired() || !prize->Model() || !Data::Model::IsCountedForRing(prize->Model()->kind) || !lane || !prizeBody) continue;
        FieldTarget target;
        target.id = prize->Index();
        target.laneIndex = prize->LaneIndex();
        target.score = prize->Score();
        target.x = prize->GetTransform().Position().x;
        const float speed = prize->IsMoveStart() ? prize->MoveSpeed().x : 0.f;
        target.stepSpeed = prize->IsReverseMove() ? -speed : speed;
        // The body is measured against the surface of this same frame, so the bob cancels out and
        // the offsets hold at any height of the lane.
        const float surfaceNow = lane->restSurfaceY + lane->offsetNow;
        target.bodyHalfWidth = (prizeBody->right - prizeBody->left) / 2;
        target.bodyBottom = prizeBody->bottom - surfaceNow;
        target.bodyTop = prizeBody->top - surfaceNow;
        if (auto rhythm = rhythms_.find(prize->Index()); rhythm != rhythms_.end())
            ForeseeTurns(rhythm->second, frame, view.timeline.frameDeltaTime, target);
        view.targets.push_back(target);
    }
    return view;
}

}  // namespace AutoPlay
