#pragma once
#include <functional>
#include <memory>

#include "engine/tween/TweenOptions.h"

namespace Engine {

class SequenceNode;

// A handle to a sequence: tweens, nested sequences, intervals and callbacks
// on one timeline, played, looped and controlled as one tween (linear unless
// an ease is set). A tween added as a step is played by the sequence from
// then on; its own controls are ignored. Steps are added before the sequence
// first plays. An endless tween added as a step plays one loop each time the
// sequence passes it.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const TweenHandle& step);
    // Starts with the last tween, callback or interval added (at 0 after PrependInterval).
    Sequence& Join(const TweenHandle& step);
    Sequence& Insert(float time, const TweenHandle& step);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    explicit Sequence(std::weak_ptr<TweenNode> node) : TweenOptions(std::move(node)) {}
    template <class Edit>
    Sequence& Build(Edit&& edit);
};

}  // namespace Engine
