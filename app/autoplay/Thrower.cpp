/*
 * Throws the ring again and again and records how the throws end. Step moves through three phases:
 * it waits for the ring to be in Wait, thinks until a throw is picked, then watches the ring until
 * the outcome is known. Thinking plans from a new snapshot each frame, and the chosen plan becomes
 * a screen swipe for the context's gesture. Throw stores what Watch and Settle read later, so it
 * has to run before the Watching phase.
 */
#include "app/autoplay/Thrower.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/autoplay/AutoPlayRecord.h"
#include "app/autoplay/PointerGesture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/main_game/Ring.h"

namespace AutoPlay {
namespace {
using State = MainGame::Ring::State;

// The finger stays this far inside the screen's sides.
constexpr float kScreenEdgePixels = 20;
// A look before the throw: the ring has just come back.
constexpr int kLookMinFrames = 25;
constexpr int kLookMaxFrames = 50;
// A short throw tops out this far below the lowest lane, give or take.
constexpr float kShortDropMin = 1.0f;
constexpr float kShortDropMax = 2.5f;
constexpr float kShortSidewaysSpeed = 2.0f;
constexpr int kShortGestureFrames = 8;
// Margins and drifts this close are as good as each other.
constexpr float kMarginResolution = 0.01f;
constexpr float kDriftResolution = 0.05f;

std::string Fixed(float value, int decimals = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// The gesture in the words of the scripted input, so that a throw can be replayed.
std::string AsScriptLine(Engine::Vector2 from, Engine::Vector2 to, int frames) {
    return "swipe " + Fixed(from.x, 1) + " " + Fixed(from.y, 1) + " " + Fixed(to.x, 1) + " " + Fixed(to.y, 1) + " " +
           std::to_string(frames);
}
}  // namespace

void Thrower::Reset() {
    watch_.Forget();
    phase_ = Phase::WaitingForRing;
}

void Thrower::Step(PlayContext& context, const MainGame::Ring& ring, int difficulty) {
    switch (phase_) {
        case Phase::WaitingForRing:
            if (ring.MyState() != State::Wait) return;
            phase_ = Phase::Thinking;
            readyAt_ = context.Frame() + context.RandomInt(kLookMinFrames, kLookMaxFrames);
            // Waiting is counted from the end of the look, so looking uses up no patience: with
            // readyAt_ at frame 130, frame 160 counts as 30 waited.
            thinkingSince_ = readyAt_;
            isAimedTurn_ = context.Chance(context.Skill());
            return;
        case Phase::Thinking: Think(context, ring, difficulty); return;
        case Phase::Watching: Watch(context, ring); return;
    }
}

void Thrower::Think(PlayContext& context, const MainGame::Ring& ring, int difficulty) {
    // The ring left Wait before a throw was made, so the turn starts over with a new look and a
    // new draw of isAimedTurn_.
    if (ring.MyState() != State::Wait) {
        phase_ = Phase::WaitingForRing;
        return;
    }
    if (context.Frame() < readyAt_) return;
    const auto view = watch_.Snapshot(ring, context.Frame());
    if (!view) return;
    const ThrowPlanner planner(*view);
    const std::int64_t waited = context.Frame() - thinkingSince_;
    if (isAimedTurn_) {
        const std::vector<ThrowPlan> plans = planner.Plans();
        if (const ThrowPlan* plan = Choose(plans, waited)) {
            Throw(context, ring, *plan, true, difficulty);
            return;
        }
        // Until then each frame plans again from a newer snapshot, as a moving prize may come into
        // a better place.
        if (waited < GiveUpFrames) return;
        context.Say("finds nothing to aim at");
    }
    // An unaimed turn and an aimed one that gave up both end here, and both are recorded as not
    // aimed.
    const ThrowPlan shortThrow =
        planner.ShortThrow(context.RandomFloat(kShortDropMin, kShortDropMax),
                           context.RandomFloat(-kShortSidewaysSpeed, kShortSidewaysSpeed), kShortGestureFrames);
    Throw(context, ring, shortThrow, false, difficulty);
}

// The surest of the prizes worth most, with the cleanest drop, topping out
// nearest the middle of its lane's heights; after a while, the surest there is.
const ThrowPlan* Thrower::Choose(const std::vector<ThrowPlan>& plans, std::int64_t waitedFrames) {
    // A difference within the resolution is a tie and passes to the next criterion: at equal
    // scores, margins of 0.120 and 0.125 differ by 0.005, so drift decides. Such ties do not
    // chain, so this suits a single pass but not std::sort.
    auto isBetter = [](const ThrowPlan& plan, const ThrowPlan& than) {
        if (plan.score != than.score) return plan.score > than.score;
        if (std::abs(plan.margin - than.margin) > kMarginResolution) return plan.margin > than.margin;
        if (std::abs(plan.drift - than.drift) > kDriftResolution) return plan.drift < than.drift;
        return plan.reachSlack > than.reachSlack;
    };
    const ThrowPlan* best = nullptr;
    for (const ThrowPlan& plan : plans)
        if (plan.margin >= SureMargin && (!best || isBetter(plan, *best))) best = &plan;
    // Before PatienceFrames a null makes Think wait. Afterwards score no longer counts, and null
    // is left only for an empty list.
    if (best || waitedFrames < PatienceFrames) return best;
    for (const ThrowPlan& plan : plans)
        if (!best || plan.margin > best->margin) best = &plan;
    return best;
}

std::pair<Engine::Vector2, Engine::Vector2> Thrower::OnScreen(const Engine::Camera& camera, Engine::Vector2 spawn,
                                                              Engine::Vector2 swipe) {
    // Half the sideways travel lies on each side of the spawn: with spawn.x 0 and swipe.x 2, the
    // press is at -1 and the release at 1.
    const Engine::Vector3 pressAt{spawn.x - swipe.x / 2, spawn.y};
    Engine::Vector2 from = camera.WorldToScreenPoint(pressAt);
    Engine::Vector2 to = camera.WorldToScreenPoint(pressAt + Engine::Vector3{swipe});
    const float left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const auto width = static_cast<float>(Engine::Screen::Width());
    // Both ends move by the same amount, which keeps the swipe's length and direction and with
    // them the planned throw. A left end at 5 pixels shifts by 15; on a width of 1080, a right end
    // at 1070 shifts by -10.
    float shift = 0;
    if (left < kScreenEdgePixels)
        shift = kScreenEdgePixels - left;
    else if (right > width - kScreenEdgePixels)
        shift = width - kScreenEdgePixels - right;
    from.x += shift;
    to.x += shift;
    return {from, to};
}

void Thrower::Throw(PlayContext& context, const MainGame::Ring& ring, const ThrowPlan& plan, bool isAimed,
                    int difficulty) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // The phase stays Thinking, so Think tries again next frame.
    if (!camera) return;
    const auto [from, to] = OnScreen(*camera, ring.SpawnPosition().XY(), plan.swipe);
    context.Gesture().Swipe(from, to, plan.gestureFrames, context.Frame());

    isAimed_ = isAimed;
    hasFlown_ = false;
    throwDifficulty_ = difficulty;
    releaseFrame_ = context.Frame() + plan.gestureFrames;
    phase_ = Phase::Watching;
    const std::string gesture = AsScriptLine(from, to, plan.gestureFrames);
    if (isAimed)
        context.Say("aims at the " + std::to_string(plan.score) + "-point prize " + std::to_string(plan.targetId) +
                    " on lane " + std::to_string(plan.laneIndex) + " (" +
                    (difficulty > 0 ? "level " + std::to_string(difficulty) : std::string("tutorial")) + ", room " +
                    Fixed(plan.margin) + "): " + gesture);
    else
        context.Say("throws short on purpose: " + gesture);
}

void Thrower::Watch(PlayContext& context, const MainGame::Ring& ring) {
    switch (ring.MyState()) {
        case State::Throw:
        // Remembered because, once the ring is back in Wait, only this flag tells a lost throw
        // from a swipe that never launched.
        case State::Fall: hasFlown_ = true; return;
        case State::End:
            if (ring.IsSuccessTriggerEntered() && ring.IsCollisionLeft() && ring.IsCollisionRight())
                Settle(context, true, "the ring drops around the prize");
            else
                Settle(context, false, "the ring misses");
            return;
        case State::Wait:
        case State::Stop:
        case State::Aim:
            // A forced failure resets the ring in the frame it is reported.
            if (hasFlown_) {
                Settle(context, false, "the ring is lost");
            } else if (context.Frame() > releaseFrame_ + 1) {
                // The ring may stay in these states while the finger is still moving, so the swipe
                // is given up only later: with the release at frame 108, from frame 110 on.
                // Nothing is recorded for it.
                context.Say("the swipe did not throw");
                phase_ = Phase::WaitingForRing;
            }
            return;
    }
}

void Thrower::Settle(PlayContext& context, bool isSuccess, const char* how) {
    // Uses the difficulty stored at the throw, not the one Step is given by now.
    context.Record().AddThrow(isAimed_, isSuccess, throwDifficulty_);
    context.Say(how);
    phase_ = Phase::WaitingForRing;
}

}  // namespace AutoPlay
