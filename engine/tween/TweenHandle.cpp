/*
 * Answers queries about a tween through a weak pointer, by way of Lock, with false, zero or no id
 * when there is no live tween.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenNode.h"

namespace Engine {

std::shared_ptr<TweenNode> TweenHandle::Lock() const {
    auto node = node_.lock();
    // A killed node can stay in its manager's list until the next pass, so the pointer may still
    // lock; the kill is checked as well.
    return node && !node->IsKilled() ? node : nullptr;
}

bool TweenHandle::IsActive() const { return Lock() != nullptr; }

bool TweenHandle::IsPlaying() const {
    auto node = Lock();
    return node && node->IsPlaying();
}

bool TweenHandle::IsComplete() const {
    auto node = Lock();
    return node && node->IsComplete();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto node = Lock();
    return node ? node->Elapsed(includeLoops) : 0.f;
}

float TweenHandle::Duration(bool includeLoops) const {
    auto node = Lock();
    return node ? node->Duration(includeLoops) : 0.f;
}

std::optional<int> TweenHandle::Id() const {
    auto node = Lock();
    return node ? node->Id() : std::nullopt;
}

}  // namespace Engine
