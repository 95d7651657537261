/*
 * Combines the canvas groups on an object and its ancestors into one state. CanvasGroup::StateOf
 * searches the parents at each call, while GroupChain remembers the groups it found and repeats
 * only the combining.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Clamp01(alpha);
    Touch();
}

void CanvasGroup::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Touch();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    blocksRaycasts_ = blocks;
    Touch();
}

void CanvasGroup::Touch() {
    ++version_;
    Transform::NoteLayoutChange();
}

GroupState CanvasGroup::Combine(GroupState outside) const {
    // A disabled group changes nothing. Otherwise alphas multiply, so 0.5 inside 0.5 gives 0.25,
    // and one false flag is enough to forbid.
    if (!Enabled()) return outside;
    return {outside.alpha * alpha_, outside.interactable && interactable_, outside.blocksRaycasts && blocksRaycasts_};
}

GroupState CanvasGroup::StateOf(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>()) state = group->Combine(state);
    return state;
}

GroupState GroupChain::StateOf(const SceneObject& object) {
    const std::uint64_t version = SceneObject::HierarchyVersion();
    // The stored pointers are reused only while object and hierarchy version both match; alpha and
    // flags are read afresh below.
    if (object_ != &object || hierarchyVersion_ != version) {
        object_ = &object;
        hierarchyVersion_ = version;
        groups_.clear();
        for (const SceneObject* o = &object; o; o = o->Parent())
            if (const CanvasGroup* group = o->GetComponent<CanvasGroup>()) groups_.push_back(group);
    }
    GroupState state;
    for (const CanvasGroup* group : groups_) state = group->Combine(state);
    return state;
}

}  // namespace Engine
