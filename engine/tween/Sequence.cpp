/*
 * Forwards each building call on a Sequence handle to its SequenceNode, which does the checking
 * and the timeline arithmetic. Build is the common path.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

Sequence Sequence::Create() {
    auto node = std::make_shared<SequenceNode>();
    // Made before the move below empties node; the handle is weak and does not keep the node
    // alive.
    Sequence handle(node);
    TweenManager::Current().Add(std::move(node));
    return handle;
}

template <class Edit>
Sequence& Sequence::Build(Edit&& edit) {
    // The cast is unchecked: it holds because Create gives its handle a SequenceNode.
    return Apply([&](TweenNode& node) { edit(static_cast<SequenceNode&>(node)); });
}

Sequence& Sequence::Append(const TweenHandle& step) {
    // The node refuses a null or killed step.
    return Build([&](SequenceNode& s) { s.Append(step.Lock()); });
}

Sequence& Sequence::Join(const TweenHandle& step) {
    return Build([&](SequenceNode& s) { s.Join(step.Lock()); });
}

Sequence& Sequence::Insert(float time, const TweenHandle& step) {
    return Build([&](SequenceNode& s) { s.Insert(time, step.Lock()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Build([&](SequenceNode& s) { s.AppendInterval(seconds); });
}

Sequence& Sequence::PrependInterval(float seconds) {
    return Build([&](SequenceNode& s) { s.PrependInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback is moved out, so this edit must not run twice.
    return Build([&](SequenceNode& s) { s.AppendCallback(std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    return Build([&](SequenceNode& s) { s.InsertCallback(time, std::move(callback)); });
}

}  // namespace Engine
