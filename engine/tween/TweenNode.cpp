/*
 * Moves a playhead along a timeline made of a delay and then the loops, and fires callbacks on the
 * way. Advance, Goto and Complete work out a destination; Traverse takes the playhead there
 * through MoveTo and the loop walkers, which show the content with SweepContent, or with
 * PlaceContent where it has to jump. While that runs, isBusy_ makes Restart, Goto and Complete
 * wait in deferred_. Settle then carries out the waiting request, the stop at either end and the
 * auto-kill. A tween with a parent refuses these controls and takes its killed and playing state
 * from the root.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::int64_t kLastEndlessLoop = std::int64_t{1} << 52;  // still exact in a double
// A callback that restarts or moves its own tween from every step it causes
// would never let the frame end; after this many rounds the rest is dropped.
constexpr int kMaxDeferredRounds = 8;

bool IsValidTime(float seconds) { return std::isfinite(seconds) && seconds >= 0; }

float ValidTime(float seconds, std::string_view what) {
    if (IsValidTime(seconds)) return seconds;
    Log::Error("Tween: " + std::string(what) + " " + std::to_string(seconds) + " is not a time, using 0");
    return 0;
}

}  // namespace

TweenNode::TweenNode(float loopDuration) : loopDuration_(ValidTime(loopDuration, "duration")) {}

void TweenNode::SetLoops(int loops, LoopType type) {
    if (parent_) {
        Log::Warning("Tween: the loops of a tween inside a sequence are fixed");
        return;
    }
    int count = loops < 0 ? kEndless : std::max(loops, 1);
    // A playhead already in a later loop keeps its place: the count cannot end before it.
    if (count != kEndless && startupDone_ && count <= CurrentLoop()) count = static_cast<int>(CurrentLoop()) + 1;
    loops_ = count;
    loopType_ = type;
}

void TweenNode::SetDelay(float seconds) {
    // Loop boundaries are counted from the delay, so changing it under a moved playhead would
    // shift the loops beneath it.
    if (parent_ || !(pos_ == Playhead{})) {
        Log::Warning("Tween: the delay is fixed once a tween has moved or is inside a sequence");
        return;
    }
    delay_ = ValidTime(seconds, "delay");
}

void TweenNode::SetEase(Ease ease) {
    ease_ = ease;
    curve_.reset();
}

void TweenNode::SetEase(const AnimationCurve& curve) {
    if (curve.IsEmpty()) {
        Log::Error("Tween: an ease curve needs at least one key; keeping the ease");
        return;
    }
    curve_ = curve;
}

void TweenNode::SetTarget(std::weak_ptr<const void> target, const void* address) {
    hasTarget_ = true;
    target_ = std::move(target);
    targetAddress_ = address;
    for (TweenNode* p = parent_; p; p = p->parent_) p->areStepTargetsStale_ = true;
}

// ---- controls ------------------------------------------------------------

void TweenNode::Play() {
    if (AcceptsControl("Play")) isPlaying_ = true;
}

void TweenNode::Pause() {
    if (AcceptsControl("Pause")) isPlaying_ = false;
}

void TweenNode::PlayForward() {
    if (!AcceptsControl("PlayForward")) return;
    isBackwards_ = false;
    isPlaying_ = true;
}

void TweenNode::PlayBackwards() {
    if (!AcceptsControl("PlayBackwards")) return;
    isBackwards_ = true;
    isPlaying_ = true;
}

void TweenNode::Restart(bool includeDelay) {
    if (!AcceptsControl("Restart")) return;
    if (Defer(includeDelay ? Deferred::Restart : Deferred::RestartSkippingDelay)) return;
    Rewind(includeDelay);
}

void TweenNode::Complete() {
    if (!AcceptsControl("Complete") || Defer(Deferred::Complete)) return;
    CompleteNow();
    Settle();
}

void TweenNode::Goto(float time, bool andPlay) {
    if (!AcceptsControl("Goto")) return;
    if (!std::isfinite(time)) {
        Log::Error("Tween: Goto needs a time, got " + std::to_string(time));
        return;
    }
    if (isBusy_) {
        deferredGotoTime_ = time;
        deferredGotoPlays_ = andPlay;
        Defer(Deferred::Goto);
        return;
    }
    // Set before the move, so a callback that pauses the tween on the way has the last word.
    isPlaying_ = andPlay;
    GotoNow(time);
    Settle();
}

void TweenNode::Kill(bool complete) {
    if (IsKilled() || RefusesAsStep("Kill")) return;
    // A plain kill takes effect at once, even from a callback; completing first needs a move,
    // which has to wait for the one under way.
    if (complete) {
        if (Defer(Deferred::CompleteAndKill)) return;
        // With the target gone the completion is skipped, as it would write to a destroyed object.
        if (AreTargetsAlive()) {
            CompleteNow();
            Settle();
        }
        if (IsKilled()) return;  // the completion killed it already
    }
    MarkKilled();
}

void TweenNode::MarkKilled() {
    isKilled_ = true;
    isPlaying_ = false;
    FireKillCallbacks();
}

void TweenNode::Advance(float dt) {
    if (IsKilled() || parent_ || !isPlaying_) return;
    Traverse(StepTarget(dt));
    Settle();
}

bool TweenNode::RefusesAsStep(std::string_view what) const {
    if (!parent_) return false;
    Log::Warning("Tween: " + std::string(what) + " ignored, a tween inside a sequence follows its sequence");
    return true;
}

bool TweenNode::AcceptsControl(std::string_view what) {
    if (IsKilled() || RefusesAsStep(what)) return false;
    // A control call can thus end the tween: a lost target kills it here, kill callbacks included.
    if (!AreTargetsAlive()) {
        Kill(false);
        return false;
    }
    return true;
}

bool TweenNode::Defer(Deferred action) {
    if (!isBusy_) return false;
    // There is one slot and the latest request takes it, so Complete followed by Restart restarts.
    // A waiting complete-and-kill is not displaced.
    if (deferred_ != Deferred::CompleteAndKill) deferred_ = action;
    return true;
}

void TweenNode::Traverse(Playhead to) {
    isBusy_ = true;
    MoveTo(to);
    isBusy_ = false;
}

// After a step: first what its callbacks asked for while it was stepping (an
// OnComplete that restarts its tween wins over the auto-kill), then the stop
// at the ends and the auto-kill of a tween that completed.
void TweenNode::Settle() {
    for (int round = 0; round < kMaxDeferredRounds; ++round) {
        if (IsKilled()) return;
        // Emptied before the action runs, because its own callbacks may put a new request there
        // for the next round.
        if (const Deferred action = std::exchange(deferred_, Deferred::None); action != Deferred::None) {
            RunDeferred(action);
            continue;
        }
        if (isBackwards_ ? pos_ == Playhead{} : IsComplete()) isPlaying_ = false;
        // IsComplete is asked again since a callback may have moved the tween back or added loops
        // after it completed; the flag is used up either way.
        if (std::exchange(hasJustCompleted_, false) && isAutoKill_ && IsComplete()) Kill(false);
        return;
    }
    Log::Error("Tween: its callbacks keep restarting it; dropping the rest of this frame's requests");
    deferred_ = Deferred::None;
}

void TweenNode::RunDeferred(Deferred action) {
    switch (action) {
        case Deferred::None: return;
        case Deferred::Restart: Rewind(true); return;
        case Deferred::RestartSkippingDelay: Rewind(false); return;
        case Deferred::Complete: CompleteNow(); return;
        case Deferred::CompleteAndKill:
            CompleteNow();
            if (!IsKilled()) MarkKilled();
            return;
        case Deferred::Goto:
            isPlaying_ = deferredGotoPlays_;
            GotoNow(deferredGotoTime_);
            return;
    }
}

void TweenNode::Rewind(bool includeDelay) {
    // Placing fires no update or step callbacks. When the delay is skipped, the playhead rests on
    // the near side of the delay's end, so the next step forward still crosses into the first
    // loop.
    PlaceAt(includeDelay ? Playhead{} : Playhead{delay_, false});
    ForgetStart();
    isBackwards_ = false;
    isPlaying_ = true;
    // A completion from before the restart must not auto-kill the tween now.
    hasJustCompleted_ = false;
}

void TweenNode::CompleteNow() {
    if (IsComplete()) return;
    // An endless tween completes with the loop it is in.
    if (IsEndless()) {
        // In the third loop this makes the count 3, so the tween is finite from here on and has an
        // end to go to.
        loops_ = static_cast<int>(std::min<std::int64_t>(CurrentLoop() + 1, std::numeric_limits<int>::max()));
    }
    Traverse(EndPlayhead());
}

void TweenNode::GotoNow(float time) {
    // The given time leaves out the delay. With a delay of 1 and two loops of 2 the total is 5:
    // Goto(3) lands at 4 and Goto(10) at the end, 5.
    const double at = delay_ + std::clamp(static_cast<double>(time), 0.0, TotalTime() - delay_);
    if (!IsEndless() && at >= TotalTime()) Traverse(EndPlayhead());
    else if (pos_.time < at) Traverse({at, true});
    else if (pos_.time > at) Traverse({at, false});
}

Playhead TweenNode::StepTarget(float dt) const {
    if (isBackwards_) {
        const double time = pos_.time - dt;
        // An overshoot has to land on the exact default playhead, since Settle compares with it to
        // stop: at 0.1, a step of 0.25 gives -0.15 and so Playhead{}.
        return time <= 0 ? Playhead{} : Playhead{time, false};
    }
    const double time = pos_.time + dt;
    if (!IsEndless() && time >= TotalTime()) return EndPlayhead();
    return {time, true};
}

// ---- queries -------------------------------------------------------------

const TweenNode& TweenNode::Root() const {
    const TweenNode* node = this;
    while (node->parent_) node = node->parent_;
    return *node;
}

bool TweenNode::IsKilled() const { return Root().isKilled_; }

bool TweenNode::IsPlaying() const { return !IsKilled() && Root().isPlaying_; }

bool TweenNode::IsComplete() const { return !IsEndless() && Follows(pos_, TotalTime()); }

float TweenNode::Elapsed(bool includeLoops) const {
    if (Precedes(pos_, delay_) || IsInstantEndless()) return 0;
    // With a delay of 1 and loops of 2, time 4 gives 3 over all loops and 1 within the second,
    // which starts at 3.
    const double from = includeLoops ? delay_ : LoopStart(LoopAt(pos_));
    return static_cast<float>(pos_.time - from);
}

float TweenNode::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(loopDuration_);
    return static_cast<float>(TotalTime() - delay_);
}

bool TweenNode::IsTargetAt(const void* address) const {
    // The expiry check matters because a new object can be given the address of a destroyed one.
    return hasTarget_ && address && targetAddress_ == address && !target_.expired();
}

bool TweenNode::AreTargetsAlive() const { return !hasTarget_ || !target_.expired(); }

void TweenNode::CollectTargets(std::vector<std::weak_ptr<const void>>& into) const {
    if (hasTarget_) into.push_back(target_);
}

double TweenNode::TotalTime() const {
    return IsEndless() ? std::numeric_limits<double>::infinity() : LoopStart(loops_);
}

// ---- inside a sequence ---------------------------------------------------

void TweenNode::AttachTo(TweenNode* parent) {
    parent_ = parent;
    if (IsEndless()) {
        Log::Warning("Tween: an endless tween inside a sequence plays one loop each time the sequence passes it");
        loops_ = 1;
    }
}

void TweenNode::Detach() {
    parent_ = nullptr;
    // With no parent the node is its own root, so it has to carry the killed mark itself or old
    // handles would find it alive. Kill callbacks are not fired here.
    isKilled_ = true;
    isPlaying_ = false;
}

void TweenNode::FireKillCallbacks() { Fire(callbacks.kill); }

// A callback may replace itself or kill its tween while it runs: it runs from
// a local, so neither destroys the function being executed.
bool TweenNode::Fire(Callback& callback) {
    if (callback) {
        Callback running = std::exchange(callback, nullptr);
        running();
        if (!callback) callback = std::move(running);
    }
    // False tells the walkers to stop, as the tween was killed while its callback ran.
    return !IsKilled();
}

// ---- timeline ------------------------------------------------------------

float TweenNode::EasedFraction(float fraction) const {
    return curve_ ? curve_->EvaluateNormalized(fraction) : ApplyEase(ease_, fraction);
}

float TweenNode::ContentFraction(Playhead content) const {
    // There is no time to divide by: the side alone decides between start and end.
    if (loopDuration_ <= 0) return content.after ? 1.f : 0.f;
    return static_cast<float>(std::clamp(content.time / loopDuration_, 0.0, 1.0));
}

std::int64_t TweenNode::LoopAt(Playhead p) const {
    const std::int64_t last = IsEndless() ? kLastEndlessLoop : loops_ - 1;
    if (loopDuration_ <= 0) return IsEndless() ? 0 : last;
    // With a delay of 1 and loops of 2, time 5 estimates loop 2. On the near side of 5, the second
    // correction below brings it back to loop 1.
    const double estimate = std::floor((p.time - delay_) / loopDuration_);
    auto loop = static_cast<std::int64_t>(std::clamp(estimate, 0.0, static_cast<double>(last)));
    // Rounding may put the estimate one loop off at a boundary; the playhead's side decides.
    while (loop < last && Follows(p, LoopStart(loop + 1))) ++loop;
    while (loop > 0 && Precedes(p, LoopStart(loop))) --loop;
    return loop;
}

std::int64_t TweenNode::CurrentLoop() const { return Precedes(pos_, delay_) ? 0 : LoopAt(pos_); }

Playhead TweenNode::ContentAt(std::int64_t loop, Playhead p) const {
    // From the loop's end on, the exact duration is used, not a difference that rounding could
    // leave just short.
    const double time = p.time >= LoopStart(loop + 1) ? loopDuration_
                                                      : std::clamp(p.time - LoopStart(loop), 0.0, loopDuration_);
    // Content runs the other way in such a loop, so time and side both flip: 0.5 into a loop of 2
    // shows the content at 1.5.
    if (IsBackwardLoop(loop)) return {loopDuration_ - time, !p.after};
    return {time, p.after};
}

Playhead TweenNode::LoopStartContent(std::int64_t loop) const {
    return IsBackwardLoop(loop) ? Playhead{loopDuration_, true} : Playhead{0, false};
}

Playhead TweenNode::LoopEndContent(std::int64_t loop) const {
    return IsBackwardLoop(loop) ? Playhead{0, false} : Playhead{loopDuration_, true};
}

void TweenNode::EnsureStartup() {
    if (startupDone_) return;
    startupDone_ = true;
    Startup();
}

bool TweenNode::MoveTo(Playhead to) {
    if (to == pos_) return !IsKilled();
    return pos_ < to ? MoveForward(to) : MoveBackward(to);
}

void TweenNode::PlaceAt(Playhead at) {
    pos_ = at;
    if (Precedes(at, delay_)) {
        if (startupDone_) PlaceContent(LoopStartContent(0));
        return;
    }
    EnsureStartup();
    PlaceContent(IsInstantEndless() ? LoopStartContent(0) : ContentAt(LoopAt(at), at));
}

bool TweenNode::MoveForward(Playhead to) {
    if (!Precedes(pos_, delay_)) {
        return IsInstantEndless() ? PlayInstantLoop(to, true) : PlayLoopsForward(LoopAt(pos_), to);
    }
    if (Precedes(to, delay_)) {
        pos_ = to;
        return true;
    }
    EnsureStartup();
    pos_ = {delay_, true};
    if (!isStarted_) {
        isStarted_ = true;
        if (!Fire(callbacks.start)) return false;
    }
    // From the first loop: without duration every loop sits at the same instant.
    return IsInstantEndless() ? PlayInstantLoop(to, true) : PlayLoopsForward(0, to);
}

bool TweenNode::MoveBackward(Playhead to) {
    if (Precedes(pos_, delay_)) {  // still in the delay: nothing has been shown
        pos_ = to;
        return true;
    }
    if (IsInstantEndless()) return PlayInstantLoop(to, false);
    return PlayLoopsBackward(LoopAt(pos_), to);
}

// Without a delay and with three loops of 1, going from 0.5 to 2.25 sweeps to the end of loops 0
// and 1, with update and stepComplete after each, and then 0.25 into loop 2 with an update alone.
bool TweenNode::PlayLoopsForward(std::int64_t loop, Playhead to) {
    while (true) {
        const double loopEnd = LoopStart(loop + 1);
        if (Precedes(to, loopEnd)) {
            if (!SweepContent(ContentAt(loop, to))) return false;
            pos_ = to;
            return Fire(callbacks.update);
        }
        if (!SweepContent(LoopEndContent(loop))) return false;
        pos_ = {loopEnd, true};
        if (!Fire(callbacks.update) || !Fire(callbacks.stepComplete)) return false;
        if (!IsEndless() && loop + 1 >= loops_) {
            // A step leaves no mark, since it lives as long as its sequence does.
            if (!parent_) hasJustCompleted_ = true;
            return Fire(callbacks.complete);
        }
        // An endless tween that a long frame carried over whole loops skips them.
        const std::int64_t next = IsEndless() ? std::max(loop + 1, LoopAt(to)) : loop + 1;
        // PlaceContent jumps without playing the way back. A mirrored loop begins where the last
        // one ended and needs no jump, unless loops were skipped.
        if (loopType_ == LoopType::Restart || next != loop + 1) PlaceContent(LoopStartContent(next));
        loop = next;
    }
}

bool TweenNode::PlayLoopsBackward(std::int64_t loop, Playhead to) {
    while (true) {
        const double loopStart = LoopStart(loop);
        if (Follows(to, loopStart)) {
            if (!SweepContent(ContentAt(loop, to))) return false;
            pos_ = to;
            return Fire(callbacks.update);
        }
        if (!SweepContent(LoopStartContent(loop))) return false;
        pos_ = {loopStart, false};
        if (!Fire(callbacks.update) || !Fire(callbacks.stepComplete)) return false;
        // Before the first loop lies the delay, which has no content, so the playhead goes
        // straight to its destination. No complete callback fires in this direction.
        if (loop == 0) {
            pos_ = to;
            return true;
        }
        // A destination inside the delay belongs to no loop and counts as loop 0; from loop 5, an
        // endless tween then goes straight to loop 0.
        const std::int64_t target = Follows(to, delay_) ? LoopAt(to) : 0;
        const std::int64_t previous = IsEndless() ? std::min(loop - 1, target) : loop - 1;
        if (loopType_ == LoopType::Restart || previous != loop - 1) PlaceContent(LoopEndContent(previous));
        loop = previous;
    }
}

// An endless tween without duration would loop forever within one frame; it
// plays one loop per step instead.
bool TweenNode::PlayInstantLoop(Playhead to, bool isForward) {
    // Starting from the opposite side makes the sweep pass the whole content, though both
    // playheads share time 0.
    PlaceContent({0, !isForward});
    if (!SweepContent({0, isForward})) return false;
    pos_ = to;
    return Fire(callbacks.update) && Fire(callbacks.stepComplete);
}

}  // namespace Engine
