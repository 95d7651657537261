#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// A callback step: an instant on the sequence's timeline. Crossing it in
// either direction is one step completion of a node without duration.
class CallbackNode final : public TweenNode {
public:
    explicit CallbackNode(Callback callback) : TweenNode(0) { callbacks.stepComplete = std::move(callback); }

protected:
    bool SweepContent(Playhead) override { return !IsKilled(); }
    void PlaceContent(Playhead) override {}
};

double ValidStart(float time) {
    if (std::isfinite(time) && time >= 0) return time;
    Log::Error("Tween: a sequence step cannot start at " + std::to_string(time) + ", using 0");
    return 0;
}

}  // namespace

SequenceNode::SequenceNode() : TweenNode(0) { SetEase(Ease::Linear); }

// Steps never outlive their sequence's timeline: a handle that still leads to
// one finds it killed.
SequenceNode::~SequenceNode() {
    for (auto& step : steps_) step.node->Detach();
}

// ---- building ------------------------------------------------------------

void SequenceNode::Append(std::shared_ptr<TweenNode> step) { Add(LoopDuration(), std::move(step)); }

void SequenceNode::Join(std::shared_ptr<TweenNode> step) { Add(lastAddedStart_, std::move(step)); }

void SequenceNode::Insert(float time, std::shared_ptr<TweenNode> step) { Add(ValidStart(time), std::move(step)); }

void SequenceNode::AppendInterval(float seconds) {
    if (!AcceptsSteps("an interval")) return;
    lastAddedStart_ = LoopDuration();
    SetLoopDuration(LoopDuration() + ValidStart(seconds));
}

void SequenceNode::PrependInterval(float seconds) {
    if (!AcceptsSteps("an interval")) return;
    const double shift = ValidStart(seconds);
    for (auto& step : steps_) {
        step.start += shift;
        step.end += shift;
    }
    lastAddedStart_ = 0;
    SetLoopDuration(LoopDuration() + shift);
}

void SequenceNode::AppendCallback(Callback callback) {
    Add(LoopDuration(), std::make_shared<CallbackNode>(std::move(callback)));
}

void SequenceNode::InsertCallback(float time, Callback callback) {
    Add(ValidStart(time), std::make_shared<CallbackNode>(std::move(callback)));
}

bool SequenceNode::AcceptsSteps(const char* what) const {
    if (IsKilled()) return false;
    if (IsNested()) {
        Log::Error(std::string("Tween: cannot add ") + what + " to a sequence that is inside another sequence");
        return false;
    }
    if (HasStarted()) {
        Log::Error(std::string("Tween: cannot add ") + what + " to a sequence that has started");
        return false;
    }
    return true;
}

bool SequenceNode::AcceptsStep(const std::shared_ptr<TweenNode>& step) const {
    if (!AcceptsSteps("a step")) return false;
    const char* problem = !step || step->IsKilled() ? "it has been killed"
                          : step.get() == this       ? "a sequence cannot hold itself"
                          : step->IsNested()         ? "it is already in a sequence"
                          : step->HasStarted()       ? "it has already started"
                                                     : nullptr;
    if (problem) Log::Error(std::string("Tween: cannot add a step to a sequence: ") + problem);
    return !problem;
}

void SequenceNode::Add(double start, std::shared_ptr<TweenNode> step) {
    if (!AcceptsStep(step)) return;
    step->AttachTo(this);
    const double end = start + step->TotalTime();
    // Kept ordered by start; a new step goes after those that start with it.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), start,
                               [](double time, const Step& s) { return time < s.start; });
    steps_.insert(at, Step{start, end, std::move(step)});
    areStepTargetsStale_ = true;  // a nested sequence takes no steps, so no outer one to tell
    lastAddedStart_ = start;
    SetLoopDuration(std::max(LoopDuration(), end));
}

// ---- playback ------------------------------------------------------------

bool SequenceNode::AreTargetsAlive() const {
    if (!TweenNode::AreTargetsAlive()) return false;
    if (areStepTargetsStale_) {
        stepTargets_.clear();
        for (const Step& step : steps_) step.node->CollectTargets(stepTargets_);
        const auto isSame = [](const auto& a, const auto& b) { return !a.owner_before(b) && !b.owner_before(a); };
        std::vector<std::weak_ptr<const void>> distinct;
        for (auto& target : stepTargets_)
            if (std::none_of(distinct.begin(), distinct.end(), [&](const auto& d) { return isSame(d, target); }))
                distinct.push_back(std::move(target));
        stepTargets_ = std::move(distinct);
        areStepTargetsStale_ = false;
    }
    return std::none_of(stepTargets_.begin(), stepTargets_.end(), [](const auto& t) { return t.expired(); });
}

void SequenceNode::CollectTargets(std::vector<std::weak_ptr<const void>>& into) const {
    TweenNode::CollectTargets(into);
    for (const Step& step : steps_) step.node->CollectTargets(into);
}

void SequenceNode::ForgetStart() {
    TweenNode::ForgetStart();
    for (auto& step : steps_) step.node->ForgetStart();
}

void SequenceNode::FireKillCallbacks() {
    for (auto& step : steps_) step.node->FireKillCallbacks();
    TweenNode::FireKillCallbacks();
}

// The sequence's own ease bends its clock; a linear sequence keeps times
// exactly as they are, so steps meet their boundaries without rounding.
Playhead SequenceNode::Remap(Playhead content) const {
    if (IsLinear() || LoopDuration() <= 0) return content;
    const float eased = std::clamp(EasedFraction(ContentFraction(content)), 0.f, 1.f);
    return {LoopDuration() * eased, content.after};
}

// Where a step's own playhead is when the sequence's is at `at`.
Playhead SequenceNode::StepTarget(const Step& step, Playhead at) const {
    if (Precedes(at, step.start)) return {};
    const double total = step.node->TotalTime();
    if (Follows(at, step.end)) return {total, true};
    const double local = at.time - step.start;
    if (local >= total) return {total, false};
    return {local, at.after};
}

// The next instant between `from` and `to` where a step starts or ends.
std::optional<double> SequenceNode::NextBoundary(Playhead from, Playhead to, bool isForward) const {
    std::optional<double> next;
    auto consider = [&](double time) {
        const bool isBetween = isForward ? Precedes(from, time) && Follows(to, time)
                                         : Follows(from, time) && Precedes(to, time);
        if (isBetween && (!next || (isForward ? time < *next : time > *next))) next = time;
    };
    for (const auto& step : steps_) {
        consider(step.start);
        consider(step.end);
    }
    return next;
}

bool SequenceNode::MoveSteps(Playhead to, bool isForward) {
    auto move = [&](Step& step) {
        const Playhead target = StepTarget(step, to);
        return target == step.node->Position() || step.node->MoveTo(target);
    };
    if (isForward) {
        for (auto& step : steps_)
            if (!move(step)) return false;
    } else {
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
            if (!move(*it)) return false;
    }
    return !IsKilled();
}

// Sweeps in pieces cut at every step boundary on the way, so that a long
// frame still finishes each step before the next one's events fire.
bool SequenceNode::SweepContent(Playhead to) {
    const Playhead target = Remap(to);
    const bool isForward = content_ < target;
    while (!(content_ == target)) {
        const auto boundary = NextBoundary(content_, target, isForward);
        const Playhead piece = boundary ? Playhead{*boundary, isForward} : target;
        if (!MoveSteps(piece, isForward)) return false;
        content_ = piece;
    }
    return !IsKilled();
}

// Silently: steps not yet reached show their start values, latest first, so
// the earliest step's start wins; then the others in order of their start.
void SequenceNode::PlaceContent(Playhead at) {
    content_ = Remap(at);
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        if (Precedes(content_, it->start)) it->node->PlaceAt({});
    for (auto& step : steps_)
        if (!Precedes(content_, step.start)) step.node->PlaceAt(StepTarget(step, content_));
}

}  // namespace Engine
