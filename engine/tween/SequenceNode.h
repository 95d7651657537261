#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace Engine {

// A sequence: steps (tweens, nested sequences, callbacks) placed on one
// timeline, played as one tween. Within a step of playback, events fire in
// time order; steps whose events share an instant fire in the order they
// start, ties in the order they were added — and all in reverse when the
// sequence plays backwards. Steps are added only before the sequence first
// plays and while it is not itself inside another sequence, so the timeline
// never moves under a running playhead.
class SequenceNode final : public TweenNode {
public:
    SequenceNode();
    ~SequenceNode() override;

    void Append(std::shared_ptr<TweenNode> step);
    void Join(std::shared_ptr<TweenNode> step);  // at the start of the last step added
    void Insert(float time, std::shared_ptr<TweenNode> step);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);  // moves every step later
    void AppendCallback(Callback callback);
    void InsertCallback(float time, Callback callback);

    bool AreTargetsAlive() const override;
    void CollectTargets(std::vector<std::weak_ptr<const void>>& into) const override;
    void ForgetStart() override;
    void FireKillCallbacks() override;

protected:
    bool SweepContent(Playhead to) override;
    void PlaceContent(Playhead at) override;

private:
    struct Step {
        double start;
        double end;  // start + the step's whole time, kept so boundaries compare exactly
        std::shared_ptr<TweenNode> node;
    };

    bool AcceptsSteps(const char* what) const;
    bool AcceptsStep(const std::shared_ptr<TweenNode>& step) const;
    void Add(double start, std::shared_ptr<TweenNode> step);
    Playhead Remap(Playhead content) const;
    Playhead StepTarget(const Step& step, Playhead at) const;
    std::optional<double> NextBoundary(Playhead from, Playhead to, bool isForward) const;
    bool MoveSteps(Playhead to, bool isForward);

    std::vector<Step> steps_;
    // Each distinct target of the steps once, checked every frame: a
    // sequence's steps mostly move the same object.
    mutable std::vector<std::weak_ptr<const void>> stepTargets_;
    double lastAddedStart_ = 0;
    Playhead content_;
};

}  // namespace Engine
