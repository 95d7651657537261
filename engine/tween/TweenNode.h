#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Playhead.h"

namespace Engine {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

// One playable piece of animation: a value tween, a sequence, or a callback
// inside a sequence. It owns what they all share — delay, loops, direction,
// the callbacks and the deferral of controls that arrive from inside its own
// callbacks — and leaves what happens within one loop (its content) to the
// subclass. Callers hold it through the weak handles Tween and Sequence; the
// manager owns the free-standing ones and a sequence owns its steps.
//
// Timeline: the delay, then `loops` loops of one loop's duration. Events sit at
// instants of it: the start at the end of the delay, a step completion at each
// loop's end going forward and at each loop's start going backwards, the
// completion at the very end going forward.
//
// Long frames: a frame that crosses several loops fires every loop's events,
// except that an endless tween skips the whole loops it jumps over (one step
// completion for the loop it was in), and an endless tween without duration
// plays one loop per frame — neither can stall a frame.
class TweenNode {
public:
    using Callback = std::function<void()>;
    static constexpr int kEndless = -1;

    struct Callbacks {
        Callback start;         // the first time playback leaves the delay (again after Restart)
        Callback update;        // after every change of the values
        Callback stepComplete;  // each loop end going forward, each loop start going backwards
        Callback complete;      // the end of the last loop, going forward
        Callback kill;          // once, when killed; its target may already be gone
    };
    Callbacks callbacks;

    explicit TweenNode(float loopDuration);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Settings. Loops and delay are fixed once the tween is in a sequence.
    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds);
    void SetEase(Ease ease);
    void SetEase(const AnimationCurve& curve);
    void SetAutoKill(bool isAutoKill) { isAutoKill_ = isAutoKill; }
    void SetId(int id) { id_ = id; }
    void SetTarget(std::weak_ptr<const void> target, const void* address);
    void SetRelative(bool isRelative) { isRelative_ = isRelative; }
    // Played by the frame's real time, so that it runs on while game time stands
    // still (a pause menu, a scene change out of a paused play).
    void SetIgnoreTimeScale(bool isIgnoring) { isIgnoringTimeScale_ = isIgnoring; }
    bool IsIgnoringTimeScale() const { return isIgnoringTimeScale_; }

    // Controls of a free-standing tween; a tween inside a sequence follows its
    // sequence and ignores them. Restart, Complete, Goto and Kill(true) asked
    // from the tween's own callbacks run once its current step has finished.
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay);
    void Complete();
    void Goto(float time, bool andPlay);
    void Kill(bool complete);

    // One frame of playback, from the manager.
    void Advance(float dt);

    bool IsKilled() const;
    bool IsNested() const { return parent_ != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool HasStarted() const { return startupDone_; }
    float Elapsed(bool includeLoops) const;
    float Duration(bool includeLoops) const;
    std::optional<int> Id() const { return id_; }
    bool IsTargetAt(const void* address) const;
    virtual bool AreTargetsAlive() const;
    // This node's target and, in a sequence, its steps' ones.
    virtual void CollectTargets(std::vector<std::weak_ptr<const void>>& into) const;

    // Used by the sequence that holds this node.
    void AttachTo(TweenNode* parent);
    void Detach();
    double TotalTime() const;  // delay and every loop; infinite when endless
    Playhead Position() const { return pos_; }
    // Moves the playhead, rendering and firing every event on the way; false
    // once the outermost tween has been killed by a callback.
    bool MoveTo(Playhead to);
    // Puts the playhead somewhere and renders it there without any callback.
    void PlaceAt(Playhead at);
    virtual void ForgetStart() { isStarted_ = false; }
    virtual void FireKillCallbacks();

protected:
    double LoopDuration() const { return loopDuration_; }
    void SetLoopDuration(double seconds) { loopDuration_ = seconds; }
    bool IsRelative() const { return isRelative_; }
    bool IsLinear() const { return !curve_ && ease_ == Ease::Linear; }
    float EasedFraction(float fraction) const;
    // The content's progress through one loop, 0..1 (a loop without time is
    // at 0 before its instant and at 1 after it).
    float ContentFraction(Playhead content) const;
    bool Fire(Callback& callback);

    virtual void Startup() {}
    virtual bool SweepContent(Playhead to) = 0;  // false once the outermost tween was killed
    virtual void PlaceContent(Playhead at) = 0;

    mutable bool areStepTargetsStale_ = true;  // a sequence gathers its steps' targets again

private:
    enum class Deferred { None, Restart, RestartSkippingDelay, Complete, CompleteAndKill, Goto };

    bool IsEndless() const { return loops_ == kEndless; }
    bool IsInstantEndless() const { return IsEndless() && loopDuration_ <= 0; }
    const TweenNode& Root() const;
    bool RefusesAsStep(std::string_view what) const;
    bool AcceptsControl(std::string_view what);
    void MarkKilled();
    bool Defer(Deferred action);
    void Traverse(Playhead to);
    void Settle();
    void RunDeferred(Deferred action);
    void Rewind(bool includeDelay);
    void CompleteNow();
    void GotoNow(float time);
    Playhead StepTarget(float dt) const;
    Playhead EndPlayhead() const { return {TotalTime(), true}; }

    double LoopStart(std::int64_t loop) const { return delay_ + static_cast<double>(loop) * loopDuration_; }
    std::int64_t LoopAt(Playhead p) const;
    std::int64_t CurrentLoop() const;
    bool IsBackwardLoop(std::int64_t loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    Playhead ContentAt(std::int64_t loop, Playhead p) const;
    Playhead LoopStartContent(std::int64_t loop) const;
    Playhead LoopEndContent(std::int64_t loop) const;

    void EnsureStartup();
    bool MoveForward(Playhead to);
    bool MoveBackward(Playhead to);
    bool PlayLoopsForward(std::int64_t loop, Playhead to);
    bool PlayLoopsBackward(std::int64_t loop, Playhead to);
    bool PlayInstantLoop(Playhead to, bool isForward);

    double loopDuration_ = 0;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    std::optional<AnimationCurve> curve_;
    bool isAutoKill_ = true;
    bool isIgnoringTimeScale_ = false;
    bool isRelative_ = false;
    std::optional<int> id_;
    bool hasTarget_ = false;
    std::weak_ptr<const void> target_;
    const void* targetAddress_ = nullptr;

    TweenNode* parent_ = nullptr;
    Playhead pos_;
    bool isPlaying_ = true;
    bool isBackwards_ = false;
    bool isStarted_ = false;
    bool startupDone_ = false;
    bool isKilled_ = false;
    bool isBusy_ = false;
    bool hasJustCompleted_ = false;
    Deferred deferred_ = Deferred::None;
    float deferredGotoTime_ = 0;
    bool deferredGotoPlays_ = false;
};

}  // namespace Engine
