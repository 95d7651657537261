#pragma once
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenNode.h"

namespace Engine {

// The settings and controls shared by Tween and Sequence, each returning the
// handle so a builder reads as one chain:
//     Tween::To<float>(get, set, 1.f, 0.15f).SetEase(Ease::Linear).SetTarget(image).Pause();
// On a killed tween every one of them does nothing.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    using Callback = TweenNode::Callback;

    // A count of loops, or TweenNode::kEndless (any negative count).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&](TweenNode& n) { n.SetLoops(loops, type); });
    }
    Self& SetDelay(float seconds) { return Apply([&](TweenNode& n) { n.SetDelay(seconds); }); }
    Self& SetEase(Ease ease) { return Apply([&](TweenNode& n) { n.SetEase(ease); }); }
    Self& SetEase(const AnimationCurve& curve) { return Apply([&](TweenNode& n) { n.SetEase(curve); }); }
    // Off: a finished tween stays, complete, for PlayBackwards, Restart or Goto.
    Self& SetAutoKill(bool isAutoKill) { return Apply([&](TweenNode& n) { n.SetAutoKill(isAutoKill); }); }
    Self& SetId(int id) { return Apply([&](TweenNode& n) { n.SetId(id); }); }
    // On: played by real time, through a pause of game time.
    Self& SetIgnoreTimeScale(bool isIgnoring) {
        return Apply([&](TweenNode& n) { n.SetIgnoreTimeScale(isIgnoring); });
    }

    // The object the tween animates: once it is destroyed the tween is killed
    // before it touches it again. Its OnKill still runs and must not reach it.
    template <class T>
    Self& SetTarget(const Ref<T>& target) { return SetTarget(target.Weak()); }
    template <class T>
    Self& SetTarget(const std::shared_ptr<T>& target) { return SetTarget(std::weak_ptr<T>(target)); }
    template <class T>
    Self& SetTarget(const std::weak_ptr<T>& target) {
        const void* address = target.lock().get();
        return Apply([&](TweenNode& n) { n.SetTarget(std::weak_ptr<const void>(target), address); });
    }

    Self& OnStart(Callback callback) { return Apply([&](TweenNode& n) { n.callbacks.start = std::move(callback); }); }
    Self& OnUpdate(Callback callback) { return Apply([&](TweenNode& n) { n.callbacks.update = std::move(callback); }); }
    Self& OnStepComplete(Callback callback) {
        return Apply([&](TweenNode& n) { n.callbacks.stepComplete = std::move(callback); });
    }
    Self& OnComplete(Callback callback) {
        return Apply([&](TweenNode& n) { n.callbacks.complete = std::move(callback); });
    }
    Self& OnKill(Callback callback) { return Apply([&](TweenNode& n) { n.callbacks.kill = std::move(callback); }); }

    Self& Play() { return Apply([](TweenNode& n) { n.Play(); }); }
    Self& Pause() { return Apply([](TweenNode& n) { n.Pause(); }); }
    Self& PlayForward() { return Apply([](TweenNode& n) { n.PlayForward(); }); }
    Self& PlayBackwards() { return Apply([](TweenNode& n) { n.PlayBackwards(); }); }
    // Back to the start values and playing forward, from before the delay unless told otherwise.
    Self& Restart(bool includeDelay = true) { return Apply([&](TweenNode& n) { n.Restart(includeDelay); }); }
    // To the end at once, firing what lies on the way; an endless tween ends with its current loop.
    Self& Complete() { return Apply([](TweenNode& n) { n.Complete(); }); }
    // To a time after the delay, firing what lies on the way; playing afterwards only if asked.
    Self& Goto(float time, bool andPlay = false) { return Apply([&](TweenNode& n) { n.Goto(time, andPlay); }); }
    // Stops it for good (completing it first if asked); OnKill runs.
    void Kill(bool complete = false) { Apply([&](TweenNode& n) { n.Kill(complete); }); }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::weak_ptr<TweenNode> node) : TweenHandle(std::move(node)) {}

    template <class Action>
    Self& Apply(Action&& action) {
        if (auto node = Lock()) action(*node);
        return static_cast<Self&>(*this);
    }
};

}  // namespace Engine
