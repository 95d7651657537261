/*
 * Keeps the list of free-standing tweens and steps them once a frame. Advance checks the frame
 * times, AdvanceBy walks the list, and then Compact drops what was killed or taken into a sequence
 * and lets in the tweens created meanwhile. While isAdvancing_ is set, Add writes to the waiting
 * list and a nested Advance is refused; the kill functions and ActiveCount therefore look at both
 * lists.
 */
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

namespace Engine {
namespace {
TweenManager* gCurrent = nullptr;
}  // namespace

TweenManager::~TweenManager() {
    // Otherwise Current would hand out a destroyed manager.
    if (gCurrent == this) gCurrent = nullptr;
}

TweenManager& TweenManager::Current() {
    static TweenManager fallback;
    return gCurrent ? *gCurrent : fallback;
}

void TweenManager::SetCurrent(TweenManager* manager) { gCurrent = manager; }

void TweenManager::Add(std::shared_ptr<TweenNode> node) {
    (isAdvancing_ ? addedWhileAdvancing_ : tweens_).push_back(std::move(node));
}

namespace {
float CheckedStep(float dt) {
    // A refused time becomes 0 rather than ending the frame: the pass still runs and kills tweens
    // whose targets are gone.
    if (std::isfinite(dt) && dt >= 0) return dt;
    Log::Error("TweenManager: frame time " + std::to_string(dt) + " is not a time step; tweens hold still");
    return 0;
}
}  // namespace

void TweenManager::Advance(float dt) {
    if (IsRefusedInsideCallback()) return;
    dt = CheckedStep(dt);
    AdvanceBy(dt, dt);
}

void TweenManager::Advance(float dt, float unscaledDt) {
    if (IsRefusedInsideCallback()) return;
    AdvanceBy(CheckedStep(dt), CheckedStep(unscaledDt));
}

bool TweenManager::IsRefusedInsideCallback() const {
    // An inner pass would compact the list that the outer one is still walking.
    if (isAdvancing_) Log::Error("TweenManager: Advance called from inside a tween callback; ignored");
    return isAdvancing_;
}

void TweenManager::AdvanceBy(float dt, float unscaledDt) {
    isAdvancing_ = true;
    // The list does not change during the pass: additions wait in their own list.
    for (const auto& tween : tweens_) {
        TweenNode& node = *tween;
        if (node.IsKilled() || node.IsNested()) continue;
        const float step = node.IsIgnoringTimeScale() ? unscaledDt : dt;
        // Asked before the step size, so a tween is dropped with its object even when it is paused
        // or the frame takes zero time.
        if (!node.AreTargetsAlive()) node.Kill(false);
        else if (step > 0) node.Advance(step);
    }
    isAdvancing_ = false;
    Compact();
}

void TweenManager::Compact() {
    auto isGone = [](const std::shared_ptr<TweenNode>& node) { return node->IsKilled() || node->IsNested(); };
    std::erase_if(tweens_, isGone);
    for (auto& node : addedWhileAdvancing_)
        if (!isGone(node)) tweens_.push_back(std::move(node));
    addedWhileAdvancing_.clear();
}

// Only the tweens that exist when it starts: a kill callback that creates a
// new tween for the same target does not see it killed at once.
template <class Match>
int TweenManager::KillMatching(const Match& match, bool complete) {
    int killed = 0;
    auto killIn = [&](std::vector<std::shared_ptr<TweenNode>>& list) {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<TweenNode> node = list[i];  // the list may grow under the callbacks
            if (node->IsKilled() || node->IsNested() || !match(*node)) continue;
            node->Kill(complete);
            ++killed;
        }
    };
    killIn(tweens_);
    killIn(addedWhileAdvancing_);
    return killed;
}

int TweenManager::Kill(int id, bool complete) {
    // A tween without an id holds nullopt, which equals no number, so it is not matched.
    return KillMatching([id](const TweenNode& node) { return node.Id() == id; }, complete);
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    return KillMatching([target](const TweenNode& node) { return node.IsTargetAt(target); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenNode&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
    // Killed and nested tweens stay listed until the next Compact, so the size of the lists could
    // count too many.
    int count = 0;
    for (const auto* list : {&tweens_, &addedWhileAdvancing_})
        for (const auto& node : *list)
            if (!node->IsKilled() && !node->IsNested()) ++count;
    return count;
}

}  // namespace Engine
