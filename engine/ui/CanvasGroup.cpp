#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

GroupState CanvasGroup::Combine(GroupState outside) const {
    if (!Enabled()) return outside;
    return {outside.alpha * alpha_, outside.interactable && interactable_, outside.blocksRaycasts && blocksRaycasts_};
}

GroupState CanvasGroup::StateOf(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>()) state = group->Combine(state);
    return state;
}

}  // namespace Engine
