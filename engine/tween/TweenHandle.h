#pragma once
#include <memory>
#include <optional>

namespace Engine {

class TweenNode;

// A weak handle to a tween or sequence: it never keeps one alive, and once
// the tween is killed every query answers as for none. A default handle is
// none. Sequences take any handle as a step.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;  // not killed (a step: its sequence is not killed)
    bool IsPlaying() const;
    bool IsComplete() const;
    // Time played since the delay, over all loops or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // Without the delay; over all loops (infinite when endless) or one loop.
    float Duration(bool includeLoops = true) const;
    std::optional<int> Id() const;

protected:
    explicit TweenHandle(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}
    std::shared_ptr<TweenNode> Lock() const;  // none once killed

private:
    friend class Sequence;  // reads the node of a handle given as a step
    std::weak_ptr<TweenNode> node_;
};

}  // namespace Engine
